#pragma once

#include <wx/frame.h>

#include <optional>

#include "platform/window/frameless.h"

// A window without the desktop's frame, filled by one child. Unless it is maximised, a thin border is left
// around the child, by which the user sizes it.
class FramelessWindow : public wxFrame {
public:
    explicit FramelessWindow(const wxString& title);

protected:
    void SetContent(wxWindow* content);

private:
    std::optional<platform::WindowEdge> HitTestBorder(wxPoint onScreen) const;
    void PreTranslateMessage(wxMouseEvent& event);
    void OnSize(wxSizeEvent&);

    wxWindow* m_content = nullptr;
    std::optional<platform::WindowEdge> m_edgeUnderPointer;
};
