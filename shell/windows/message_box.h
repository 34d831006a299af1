#pragma once

#include <string_view>

class wxWindow;

constexpr char kProductName[] = "Tessaly";

// A message with an OK button and no icon.
void ShowMessage(std::u16string_view text, wxWindow* parent = nullptr);
