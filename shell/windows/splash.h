#pragma once

#include <wx/bmpbndl.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include <chrono>

#include "shell/app/tessaly_app.h"
#include "shell/browser/simple_handler.h"

// Stands in for the main window while the page loads, and ends by itself.
class CWelcomeDlg : public wxDialog {
public:
    CWelcomeDlg(CTessalyApp& app, const SimpleHandler& handler);

private:
    void OnTimer(wxTimerEvent&);
    void OnPaint(wxPaintEvent&);

    const SimpleHandler& m_handler;
    const wxBitmapBundle m_bmpSplash;
    const wxString m_versionLine;
    const std::chrono::steady_clock::time_point m_startTick = std::chrono::steady_clock::now();
    wxTimer m_timer{this};
};
