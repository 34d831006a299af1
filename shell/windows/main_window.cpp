#include "shell/windows/main_window.h"

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/nativewin.h>

#include <string>
#include <typeinfo>
#include <utility>

#include "platform/window/wx_text.h"
#include "shell/browser/start_browser.h"
#include "shell/windows/about_box.h"
#include "shell/windows/colour_picker.h"
#include "shell/windows/message_box.h"
#include "shell/windows/pictures.h"
#include "shell/windows/quick_print_tool.h"
#include "shell/windows/splash.h"

namespace {

const wxSize kRestoredSize(455, 331);  // In dialog units.
const wxSize kSmallestSize(320, 200);  // Still something to take hold of.

// Each browser waits for its own answer, so one's dialog is no reason to drop another's.
template <typename Record>
std::string KindOf(const Record& record) {
    std::string kind = typeid(Record).name();
    if constexpr (requires { record.browser.Id(); }) kind += ' ' + std::to_string(record.browser.Id());
    return kind;
}

// A browser that has closed waits for nothing.
template <typename Record>
bool IsAwaited(const Record& record) {
    if constexpr (requires { record.browser.Id(); }) return record.browser.Id() != 0;
    return true;
}

}  // namespace

template <typename Record>
void CTessalyDlg::ReceiveInTurn(void (CTessalyDlg::*handler)(const Record&)) {
    Bind(WindowMessage<Record>::kType, [=, this](WindowMessage<Record>& event) {
        m_dialogs.Show(KindOf(event.record), [=, this, record = event.record] {
            if (IsAwaited(record)) (this->*handler)(record);
        });
    });
}

CTessalyDlg::CTessalyDlg(CTessalyApp& app)
    : FramelessWindow(kProductName), m_app(app), m_browser(StartBrowser(app, m_handler)) {
    SetIcon(LoadPicture(Picture::Icon, {128, 128}).GetIcon({128, 128}));
    SetMinSize(kSmallestSize);
    SetClientSize(ConvertDialogToPixels(kRestoredSize));
    CentreOnScreen();

    auto* view = new wxNativeWindow(this, wxID_ANY, m_browser->MainBrowser().Widget());
    SetContent(view);
    view->SetFocus();

    Bind(wxEVT_CLOSE_WINDOW, &CTessalyDlg::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &CTessalyDlg::OnKey, this);
    Bind(platform::kCopyDataEvent, &CTessalyDlg::OnCopyData, this);
    Receive(this, &CTessalyDlg::OnSysCommand);
    Receive(this, &CTessalyDlg::OnPrintSetting);
    Receive(this, &CTessalyDlg::OnStartPrintService);
    ReceiveInTurn(&CTessalyDlg::OnColorPicker);
    ReceiveInTurn(&CTessalyDlg::OnImportExcel);
    ReceiveInTurn(&CTessalyDlg::OnInstallPrintService);
    ReceiveInTurn(&CTessalyDlg::OnUpdateChecked);
}

CTessalyDlg::~CTessalyDlg() {
    DestroyChildren();  // The view, before the engine that it belongs to.
}

void CTessalyDlg::DoModal() {
    wxTheApp->SetTopWindow(this);
    CallAfter([this] { m_dialogs.Show("splash", [this] { OnInitDialog(); }); });
    m_loop.Run();
}

void CTessalyDlg::OnInitDialog() {
    CWelcomeDlg(m_app, m_handler).ShowModal();
    if (m_dialogs.IsClosed()) return;
    Maximize();
    Show();
    StartServices();
}

// The loop ends only after those of any dialogs, so the window outlives every handler that waits in one.
void CTessalyDlg::OnClose(wxCloseEvent&) {
    m_app.BeginExit();
    m_dialogs.Close();
    Hide();  // While there is a loop to tell the display: the exit may wait for print jobs.
    m_loop.ScheduleExit();
}

void CTessalyDlg::OnKey(wxKeyEvent& event) {
    // Shift may be held too, for the desktops that keep Alt+Space for themselves.
    if (event.GetKeyCode() == WXK_SPACE && event.AltDown() && !event.ControlDown()) {
        CallAfter(&CTessalyDlg::ShowSystemMenu);
    } else {
        event.Skip();
    }
}

// The way to the window's commands when the page offers none.
void CTessalyDlg::ShowSystemMenu() {
    wxMenu menu;
    const auto add = [&](std::u16string_view label, SysCommand command) {
        wxMenuItem* item = menu.Append(wxID_ANY, ToWx(label));
        menu.Bind(
            wxEVT_MENU, [=, this](wxCommandEvent&) { PostToWindow(*this, SysCommandRequest{command}); },
            item->GetId());
        return item;
    };
    add(u"还原(&R)", SysCommand::Restore)->Enable(IsMaximized());
    add(u"最小化(&N)", SysCommand::Minimize);
    add(u"最大化(&X)", SysCommand::Maximize)->Enable(!IsMaximized());
    menu.AppendSeparator();
    add(u"关闭(&C)", SysCommand::Close);
    menu.AppendSeparator();
    const int about = menu.Append(wxID_ANY, ToWx(u"关于 Tessaly(&A)..."))->GetId();
    const auto showAbout = [this] { m_dialogs.Show("about", [this] { CAboutDlg(this).ShowModal(); }); };
    menu.Bind(
        wxEVT_MENU, [=, this](wxCommandEvent&) { CallAfter(showAbout); }, about);
    PopupMenu(&menu, 0, 0);
}

void CTessalyDlg::OnSysCommand(const SysCommandRequest& request) {
    switch (request.command) {
        case SysCommand::Move: OnDragWindow(); break;
        case SysCommand::Minimize: Iconize(); break;
        case SysCommand::Maximize:
            Iconize(false);
            Maximize();
            break;
        case SysCommand::Restore: IsIconized() ? Iconize(false) : Maximize(false); break;
        case SysCommand::Close: Close(); break;
    }
}

void CTessalyDlg::OnDragWindow() {
    if (!IsMaximized() && !IsIconized()) platform::BeginWindowMove(GetHandle());
}

void CTessalyDlg::OnColorPicker(const ColorPickerRequest& request) {
    platform::ProcessMessage answer{message::kColorPickerResult};
    if (const auto colour = PickColour(this, request.colour)) answer.values = {request.field, *colour};
    request.browser.SendProcessMessage(std::move(answer));
}

void CTessalyDlg::OnImportExcel(const ImportExcelRequest& request) {
    RunQuickPrintTool(m_app, this, request.path, request.fileName, request.dataSource);
    if (std::string rows = std::exchange(m_quickPrintText, {}); !rows.empty())
        request.browser.SendProcessMessage({message::kImportExcelResult, {0, std::move(rows)}});
}

void CTessalyDlg::OnCopyData(platform::CopyDataEvent& event) {
    if (event.Data().empty()) return;
    m_quickPrintText = event.Data();
    // Later, because the sender is still in the middle of its button's handler.
    if (wxWindow* tool = event.Sender()) tool->CallAfter([tool] { tool->Close(); });
}
