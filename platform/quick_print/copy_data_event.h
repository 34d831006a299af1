// How the quick-print library hands its rows to the main program.
#pragma once

#include <wx/event.h>
#include <wx/window.h>

#include <string_view>

namespace platform {

class CopyDataEvent;

// A fixed number, because each module would draw a different one from wxNewEventType.
inline const wxEventTypeTag<CopyDataEvent> kCopyDataEvent(wxEVT_USER_FIRST + 0x4A);

// Lends bytes to the host while it handles the event: it is processed at once, never queued.
class CopyDataEvent : public wxEvent {
public:
    CopyDataEvent(wxWindow* sender, int tag, std::string_view bytes)
        : wxEvent(wxID_ANY, kCopyDataEvent), m_sender(sender), m_tag(tag), m_bytes(bytes) {}

    wxWindow* Sender() const { return m_sender; }
    int Tag() const { return m_tag; }
    std::string_view Data() const { return m_bytes; }

    wxEvent* Clone() const override { return new CopyDataEvent(*this); }

private:
    wxWindow* m_sender;
    int m_tag;
    std::string_view m_bytes;
};

}  // namespace platform
