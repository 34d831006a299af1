#pragma once

#include <string>

namespace platform {

// Shows an address in the user's own web browser. False when the desktop names none.
bool OpenInDefaultBrowser(const std::string& address);

}  // namespace platform
