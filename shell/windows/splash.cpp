/*
 * Shows a borderless welcome window until the page has loaded or the time is up. The constructor
 * starts the timer and loads the quick print library; after that OnTimer weighs the time since
 * construction and the handler's load count, and OnPaint writes the text over the picture.
 */
#include "shell/windows/splash.h"

#include <wx/datetime.h>
#include <wx/dcclient.h>

#include "platform/window/wx_text.h"
#include "shell/app/module_version.h"
#include "shell/windows/message_box.h"
#include "shell/windows/pictures.h"
#include "shell/windows/quick_print_tool.h"

namespace {

const wxSize kSize(400, 480);
constexpr int kTickMilliseconds = 100;
constexpr std::chrono::milliseconds kShortest{3000};
constexpr std::chrono::milliseconds kLongest{15000};  // For a page that never ends loading.

struct Line {
    wxString text;
    int height;
    int top;
};

void DrawCentred(wxDC& dc, const Line& line) {
    // The height is the whole line's, of which the letters of a Chinese face take three quarters.
    dc.SetFont(wxFontInfo(wxSize(0, line.height * 3 / 4)).FaceName(ToWx(u"微软雅黑")));
    // Measured after SetFont, since the extent depends on the font. A text 100 wide starts at (400
    // - 100) / 2 = 150.
    dc.DrawText(line.text, (kSize.x - dc.GetTextExtent(line.text).x) / 2, line.top);
}

}  // namespace

CWelcomeDlg::CWelcomeDlg(CTessalyApp& app, const SimpleHandler& handler)
    : wxDialog(nullptr, wxID_ANY, ToWx(u"欢迎使用 Tessaly"), wxDefaultPosition, kSize,
               wxBORDER_NONE | wxDIALOG_NO_PARENT),
      m_handler(handler),
      m_bmpSplash(LoadPicture(Picture::Splash, kSize)),
      m_versionLine(wxString(kProductName) + " " + GetModuleVersion().Text()) {
    CentreOnScreen();
    Bind(wxEVT_PAINT, &CWelcomeDlg::OnPaint, this);
    Bind(wxEVT_TIMER, &CWelcomeDlg::OnTimer, this);
    m_timer.Start(kTickMilliseconds);
    LoadQuickPrintTool(app);
}

void CWelcomeDlg::OnTimer(wxTimerEvent&) {
    const auto elapsed = std::chrono::steady_clock::now() - m_startTick;
    // A page loaded after 1 second ends the splash on the first tick past 3 seconds, one loaded
    // after 5 on the next tick, and one that never loads on the first tick past 15.
    const bool isOver = elapsed > kLongest || (elapsed > kShortest && m_handler.LoadCount() > 0);
    // The timer starts in the constructor, before ShowModal, and EndModal is valid only while the
    // dialog is modal. A tick that comes too early leaves the ending to a later one.
    if (isOver && IsModal()) EndModal(wxID_OK);
}

void CWelcomeDlg::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (!m_bmpSplash.IsOk()) return;
    dc.DrawBitmap(m_bmpSplash.GetBitmapFor(this), 0, 0);

    const Line lines[] = {
        {ToWx(u"标签设计与打印"), 31, 304},
        {m_versionLine, 20, 367},
        {"Design a label. Print it. Scan it.", 20, 387},
        {ToWx(u"© ") << wxDateTime::GetCurrentYear() << " Vorlen", 20, 417},
        {ToWx(u"正在启动…"), 20, 449},
    };
    dc.SetTextForeground({38, 38, 38});
    for (const Line& line : lines) DrawCentred(dc, line);
}
