#include "shell/windows/frameless_window.h"

namespace {

using Edge = platform::WindowEdge;

constexpr int kBorder = 3;
constexpr int kCorner = 6;

wxStockCursor CursorOf(Edge edge) {
    switch (edge) {
        case Edge::Left:
        case Edge::Right: return wxCURSOR_SIZEWE;
        case Edge::Top:
        case Edge::Bottom: return wxCURSOR_SIZENS;
        case Edge::TopLeft:
        case Edge::BottomRight: return wxCURSOR_SIZENWSE;
        default: return wxCURSOR_SIZENESW;
    }
}

}  // namespace

FramelessWindow::FramelessWindow(const wxString& title)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
              (wxDEFAULT_FRAME_STYLE & ~wxCAPTION) | wxBORDER_NONE) {
    platform::AllowWindowCommands(GetHandle());
    SetBackgroundColour({227, 228, 231});
    Bind(wxEVT_SIZE, &FramelessWindow::OnSize, this);
}

void FramelessWindow::SetContent(wxWindow* content) {
    m_content = content;
    // The corners reach into the child, so its events are seen here first.
    for (wxWindow* window : {static_cast<wxWindow*>(this), content}) {
        window->Bind(wxEVT_MOTION, &FramelessWindow::PreTranslateMessage, this);
        window->Bind(wxEVT_LEFT_DOWN, &FramelessWindow::PreTranslateMessage, this);
    }
    SendSizeEvent();
}

std::optional<Edge> FramelessWindow::HitTestBorder(wxPoint onScreen) const {
    const wxPoint at = ScreenToClient(onScreen);
    const int toRight = GetClientSize().x - at.x;
    const int toBottom = GetClientSize().y - at.y;

    if (at.x <= kCorner && at.y <= kCorner) return Edge::TopLeft;
    if (toRight <= kCorner && at.y <= kCorner) return Edge::TopRight;
    if (at.x <= kCorner && toBottom <= kCorner) return Edge::BottomLeft;
    if (toRight <= kCorner && toBottom <= kCorner) return Edge::BottomRight;
    if (at.x <= kBorder) return Edge::Left;
    if (toRight <= kBorder) return Edge::Right;
    if (at.y <= kBorder) return Edge::Top;
    if (toBottom <= kBorder) return Edge::Bottom;
    return std::nullopt;
}

void FramelessWindow::PreTranslateMessage(wxMouseEvent& event) {
    auto* window = static_cast<wxWindow*>(event.GetEventObject());
    // A drag that began in the child stays the child's, wherever it goes.
    const bool canSize = !IsMaximized() && !event.Dragging();
    const auto edge = canSize ? HitTestBorder(window->ClientToScreen(event.GetPosition())) : std::nullopt;

    if (edge != m_edgeUnderPointer) {
        const wxCursor cursor = edge ? wxCursor(CursorOf(*edge)) : wxNullCursor;
        SetCursor(cursor);
        m_content->SetCursor(cursor);
        m_edgeUnderPointer = edge;
    }
    if (edge && event.LeftDown()) platform::BeginWindowResize(GetHandle(), *edge);
    event.Skip(!edge);
}

void FramelessWindow::OnSize(wxSizeEvent&) {
    if (m_content) m_content->SetSize(GetClientRect().Deflate(IsMaximized() ? 0 : kBorder));
}
