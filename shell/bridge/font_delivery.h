#pragma once

#include "platform/browser/process_message.h"
#include "platform/browser/script.h"

// Calls the page's callback with (1, family, bytes) for each built-in font, with (-1, name, bytes) for each
// font that the answer names, and last with (0, "ok", null). A font that is not published is left out.
void DeliverFonts(const platform::ScriptValue& callback, const platform::ProcessMessage& answer);
