#include <wx/app.h>
#include <wx/init.h>

#include "platform/browser/browser_engine.h"
#include "platform/files/folders.h"
#include "shell/app/tessaly_app.h"

int main(int argc, char** argv) {
    platform::PrepareBrowserEnvironment();

    // The toolkit gets no parameters, or it would take some for its own.
    int toolkitArgc = 1;
    char toolkitName[] = "Tessaly";
    char* toolkitArgv[] = {toolkitName, nullptr};
    wxApp::SetInstance(new wxApp);
    const wxInitializer toolkit(toolkitArgc, toolkitArgv);
    if (!toolkit.IsOk()) return EXIT_FAILURE;  // It has said that there is no display.
    wxTheApp->SetExitOnFrameDelete(false);

    CTessalyApp theApp(platform::ProgramFile().parent_path());
    theApp.InitInstance(std::span(argv, argc).subspan(argc > 0 ? 1 : 0));
    theApp.ExitInstance();
    return EXIT_SUCCESS;
}
