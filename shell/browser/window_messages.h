#pragma once

#include <wx/event.h>

#include <string>

#include "platform/browser/browser.h"
#include "shell/bridge/messages.h"

// What the page asks of the main window. These are queued, never handled inside the browser's own call,
// because most of them run a dialog's loop.

struct SysCommandRequest {
    SysCommand command;
};

struct ColorPickerRequest {
    std::string field;
    std::string colour;
    platform::Browser browser;
};

struct ImportExcelRequest {
    std::string path;
    std::string fileName;
    std::string dataSource;  // The names for the tool's header row.
    platform::Browser browser;
};

struct PrintSettingRequest {};

struct StartPrintServiceRequest {
    std::string arguments;
};

struct InstallPrintServiceRequest {
    std::string arguments;
};

// The event that carries such a record, and owns it.
template <typename Record>
struct WindowMessage : wxEvent {
    static inline const wxEventTypeTag<WindowMessage> kType{wxNewEventType()};

    explicit WindowMessage(Record carried) : wxEvent(wxID_ANY, kType), record(std::move(carried)) {}
    wxEvent* Clone() const override { return new WindowMessage(*this); }

    Record record;
};

// Any thread may post.
template <typename Record>
void PostToWindow(wxEvtHandler& window, Record record) {
    wxPostEvent(&window, WindowMessage<Record>(std::move(record)));
}

template <typename Window, typename Record>
void Receive(Window* window, void (Window::*handler)(const Record&)) {
    window->Bind(WindowMessage<Record>::kType,
                 [=](WindowMessage<Record>& event) { (window->*handler)(event.record); });
}
