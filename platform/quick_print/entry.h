// The one export of the quick-print library, as the library and the main program agree on it.
#pragma once

class wxWindow;

namespace platform {

// Shows the tool modally over `*host`, which gets the chosen rows in a CopyDataEvent. The texts are UTF-8
// and stay the caller's. Returns 0 once the window has closed, or 1 after an error.
using QuickPrintEntry = int(wxWindow* const* host, const char* path, const char* fileName,
                            const char* dataSource);

constexpr char kQuickPrintEntryName[] = "SetDllFormPRec";

}  // namespace platform
