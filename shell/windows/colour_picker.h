#pragma once

#include <optional>
#include <string>

class wxWindow;

// The colour dialog. Colours are written "#RRGGBB"; any other `current` is black. Nothing when cancelled.
std::optional<std::string> PickColour(wxWindow* parent, const std::string& current);
