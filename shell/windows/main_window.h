#pragma once

#include <wx/evtloop.h>

#include <memory>
#include <string>
#include <thread>

#include "platform/browser/browser_engine.h"
#include "platform/quick_print/copy_data_event.h"
#include "shell/app/tessaly_app.h"
#include "shell/browser/simple_handler.h"
#include "shell/browser/window_messages.h"
#include "shell/service/update_check.h"
#include "shell/windows/dialog_queue.h"
#include "shell/windows/frameless_window.h"

class CPrinterPage;

// The main window: the browser, and whatever the page asks for that needs a window.
class CTessalyDlg : public FramelessWindow {
public:
    explicit CTessalyDlg(CTessalyApp& app);
    ~CTessalyDlg() override;

    // Shows the splash and then the window, and returns when that has closed.
    void DoModal();

private:
    // As Receive, for a handler that runs a dialog.
    template <typename Record>
    void ReceiveInTurn(void (CTessalyDlg::*handler)(const Record&));

    void OnInitDialog();
    void OnClose(wxCloseEvent&);
    void OnKey(wxKeyEvent& event);
    void ShowSystemMenu();

    void OnSysCommand(const SysCommandRequest& request);
    void OnDragWindow();
    void OnColorPicker(const ColorPickerRequest& request);
    void OnImportExcel(const ImportExcelRequest& request);
    void OnCopyData(platform::CopyDataEvent& event);
    void OnPrintSetting(const PrintSettingRequest&);
    void OnStartPrintService(const StartPrintServiceRequest& request);
    void OnInstallPrintService(const InstallPrintServiceRequest& request);
    void StartServices();
    void CheckUpdateThread(std::stop_token stop);
    void OnUpdateChecked(const UpdateCheck& check);

    CTessalyApp& m_app;
    SimpleHandler m_handler{m_app, *this};
    std::unique_ptr<platform::BrowserEngine> m_browser;
    wxGUIEventLoop m_loop;
    DialogQueue m_dialogs;
    std::string m_quickPrintText;           // The rows that the tool has sent last, as JSON.
    CPrinterPage* m_printerPage = nullptr;  // A child, made at the first request.
    // Last, so that it is stopped and joined while the window can still be posted to.
    std::jthread m_updateCheck;
};
