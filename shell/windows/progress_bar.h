#pragma once

#include <wx/window.h>

// A bar from 0 to 100 with its position written across it.
class CProgressCtrlEx : public wxWindow {
public:
    explicit CProgressCtrlEx(wxWindow* parent);

    void SetPos(int position);

    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent&);

    int m_position = 0;
};
