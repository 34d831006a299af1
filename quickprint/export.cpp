// The one export of the library.
#include <type_traits>

#include "platform/quick_print/entry.h"
#include "quickprint/label_tool_frm.h"

// Blocks until the dialog is closed, then returns 0. An exception must not cross the C boundary,
// so it becomes 1. Both `host` and the pointer it points to may be null.
extern "C" [[gnu::visibility("default")]] int SetDllFormPRec(wxWindow* const* host, const char* /*path*/,
                                                             const char* /*fileName*/,
                                                             const char* dataSource) {
    try {
        quickprint::TFrmLabelTool(host ? *host : nullptr, dataSource ? dataSource : "").ShowModal();
        return 0;
    } catch (...) {
        return 1;
    }
}

static_assert(std::is_same_v<decltype(SetDllFormPRec), platform::QuickPrintEntry>);
