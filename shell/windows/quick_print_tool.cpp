/*
 * Loads the quick print library into the application object and calls its entry point on request.
 */
#include "shell/windows/quick_print_tool.h"

#include "platform/base/unicode.h"
#include "shell/windows/message_box.h"

void LoadQuickPrintTool(CTessalyApp& app) {
    auto library = platform::SharedLibrary::Load(app.m_szAppFolder / "Quillet.so");
    if (!library) return;
    app.m_pfnSetDllFormPRec = library->Find<platform::QuickPrintEntry>(platform::kQuickPrintEntryName);
    // The library is kept only if the entry was found, so a non-null pointer means that
    // m_hQuickPrint holds the library behind it.
    if (app.m_pfnSetDllFormPRec) app.m_hQuickPrint = std::move(library);
}

bool RunQuickPrintTool(const CTessalyApp& app, wxWindow* host, const std::string& path,
                       const std::string& fileName, const std::string& dataSource) {
    if (!app.m_pfnSetDllFormPRec) {
        ShowMessage(u"Quillet.dll 装载失败！", host);
        return false;
    }
    // Passes the address of the local host pointer, which is good only until this function
    // returns.
    const int code = app.m_pfnSetDllFormPRec(&host, path.c_str(), fileName.c_str(), dataSource.c_str());
    if (code != 0)
        ShowMessage(platform::ToUtf16("SetDllFormPRec failed with code " + std::to_string(code) + "."), host);
    return code == 0;
}
