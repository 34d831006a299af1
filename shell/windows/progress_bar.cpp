/*
 * Draws a progress bar by hand: SetPos clamps and stores the position and asks for a repaint, and
 * OnPaint draws the background, the filled part and the text from it.
 */
#include "shell/windows/progress_bar.h"

#include <wx/dcbuffer.h>

#include <algorithm>

namespace {

constexpr int kUpperBound = 100;
constexpr int kTextHeight = 16;

}  // namespace

CProgressCtrlEx::CProgressCtrlEx(wxWindow* parent) : wxWindow(parent, wxID_ANY) {
    // wxAutoBufferedPaintDC requires this style, under which OnPaint has to fill the background
    // itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(wxFontInfo(wxSize(0, kTextHeight)).FaceName("Arial"));
    SetMinSize({400, 26});
    Bind(wxEVT_PAINT, &CProgressCtrlEx::OnPaint, this);
}

void CProgressCtrlEx::SetPos(int position) {
    m_position = std::clamp(position, 0, kUpperBound);
    Refresh();
}

void CProgressCtrlEx::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxColour(212, 208, 200));
    dc.Clear();

    // Rounds to the nearest pixel: at 250 wide, position 33 gives (8250 + 50) / 100 = 83.
    const int right = (size.x * m_position + kUpperBound / 2) / kUpperBound;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxColour(10, 36, 106));
    // At 0 or 1 the rectangle would have no positive width.
    if (right > 1) dc.DrawRectangle(1, 1, right - 1, size.y - 2);

    // Outlined, so that it can be read on either colour.
    const wxString text = wxString::Format("%d/%d", m_position, kUpperBound);
    const wxPoint place = wxPoint() + (size - dc.GetTextExtent(text)) / 2;
    dc.SetTextForeground(*wxBLACK);
    for (const int dx : {-1, 0, 1}) {
        for (const int dy : {-1, 0, 1}) dc.DrawText(text, place + wxPoint(dx, dy));
    }
    dc.SetTextForeground(*wxWHITE);
    dc.DrawText(text, place);
}
