// The main process's end of the bridge: each message is served at once, on a worker, or by the main window.
#include <algorithm>
#include <system_error>

#include <wx/event.h>

#include "platform/base/unicode.h"
#include "shell/browser/simple_handler.h"
#include "shell/browser/window_messages.h"
#include "shell/service/cloud_print.h"

namespace {

using platform::ToUtf16;
using platform::ToUtf8;

// Reads four values in a row from `first`. PrintLabel passes 6 and so uses 6 to 9, PrintLabelCloud
// 12 to 15; a value added before them moves the start.
void ReadMargins(const platform::ProcessMessage& request, std::size_t first, PrintRequest& print) {
    print.marginLeft = request.Integer(first);
    print.marginTop = request.Integer(first + 1);
    print.marginRight = request.Integer(first + 2);
    print.marginBottom = request.Integer(first + 3);
}

// Holds copies of the browser and the id, as the result may come after the request's handler has
// returned. The id goes back with the result, to tell the page which print it belongs to.
PrintWorkers::Answer AnswerPrint(const platform::Browser& browser, std::int32_t requestId) {
    return [=](const BridgeResult& result) {
        browser.SendProcessMessage({message::kPrintLabelResult, {requestId, result.ret, ToUtf8(result.msg)}});
    };
}

}  // namespace

// Null stands for a name that is not served here. OnProcessMessageReceived refuses such a message
// before it can be held, so SaveAnswered can call what it finds without a check.
SimpleHandler::Handler SimpleHandler::HandlerOf(const Message& request) {
    constexpr std::pair<std::string_view, Handler> kHandlers[] = {
        {message::kPrintLabel, &SimpleHandler::PrintLabel},
        {message::kPrintLabelCloud, &SimpleHandler::PrintLabelCloud},
        {message::kSaveLabel, &SimpleHandler::SaveLabel},
        {message::kGetFontData, &SimpleHandler::GetFontData},
        {message::kColorPicker, &SimpleHandler::ColorPicker},
        {message::kImportExcel, &SimpleHandler::ImportExcel},
        {message::kPrintSetting, &SimpleHandler::PrintSetting},
        {message::kStartPrintService, &SimpleHandler::StartPrintService},
        {message::kInstallPrintService, &SimpleHandler::InstallPrintService},
        {message::kSysCommand, &SimpleHandler::RunSysCommand},
    };
    const auto found =
        std::ranges::find(kHandlers, request.name, &std::pair<std::string_view, Handler>::first);
    return found == std::end(kHandlers) ? nullptr : found->second;
}

bool SimpleHandler::OnProcessMessageReceived(const Browser& browser, const Message& request) {
    const Handler handler = HandlerOf(request);
    if (!handler) return false;
    // A held message still counts as handled; SaveAnswered runs it later.
    if (m_saving)
        m_held.push_back({browser, request});
    else
        (this->*handler)(browser, request);
    return true;
}

void SimpleHandler::PrintLabel(const Browser& browser, const Message& request) {
    PrintRequest print;
    print.labelBase64 = request.Text(0);
    print.printData = request.Text(1);
    print.printerName = ToUtf16(request.Text(2));
    print.copies = request.Integer(3);
    print.printDefault = request.Integer(4);
    print.requestId = request.Integer(5);
    ReadMargins(request, 6, print);

    const auto answer = AnswerPrint(browser, print.requestId);
    m_app.m_printWorkers.Start(std::bind_front(PrintLabelLocal, std::move(print), m_app.Printing()), answer);
}

void SimpleHandler::PrintLabelCloud(const Browser& browser, const Message& request) {
    CloudPrintRequest print;
    print.accessToken = request.Text(0);
    print.signSecret = request.Text(1);
    print.userId = ToUtf16(request.Text(2));
    print.labelId = ToUtf16(request.Text(3));
    print.primaryKey = ToUtf16(request.Text(4));
    print.printerName = ToUtf16(request.Text(5));
    print.labelBase64 = request.Text(6);
    print.printData = request.Text(7);
    print.copies = request.Integer(8);
    print.printDefault = request.Integer(9);
    print.uniqueKey = request.Integer(10);
    print.requestId = request.Integer(11);
    ReadMargins(request, 12, print);

    const auto answer = AnswerPrint(browser, print.requestId);
    // The leading :: picks the free function; without it the member of the same name would be
    // found.
    m_app.m_printWorkers.Start(
        std::bind_front(::PrintLabelCloud, std::move(print), m_app.Printing(), m_app.Service()), answer);
}

// Runs the save on m_saver, then brings the result back to the window's event loop, where
// SaveAnswered sends it. m_saving is set before the thread starts, so that messages from here on
// are queued.
void SimpleHandler::SaveLabel(const Browser& browser, const Message& request) {
    m_saving = true;
    // Copies the browser and the request, which the thread may outlive. `this` holds while the
    // thread runs, since the destructor joins it, but the posted event may run later still; hence
    // the weak pointer, which is empty once the handler is gone.
    const auto save = [this, browser, request, self = std::weak_ptr(m_self)] {
        const BridgeResult result =
            m_app.SaveLabel(request.Flag(0) ? SaveMode::Import : SaveMode::Save, ToUtf16(request.Text(1)),
                            ToUtf16(request.Text(2)), request.Text(3));
        m_mainWindow.CallAfter([self, browser, result] {
            if (const auto handler = self.lock()) (*handler)->SaveAnswered(browser, result);
        });
    };
    try {
        m_saver = std::jthread(save);  // The last save's thread, which has posted its answer, is joined.
    } catch (const std::system_error&) {
        // Without a thread the save runs here and blocks the caller, but its answer still goes
        // through CallAfter, so SaveAnswered is queued in either case.
        save();
    }
}

void SimpleHandler::SaveAnswered(const Browser& browser, const BridgeResult& result) {
    browser.SendProcessMessage({message::kSaveLabelResult, {result.ret, ToUtf8(result.msg)}});
    m_saving = false;
    // A held save sets m_saving again and ends the loop. With fonts, save, fonts in the queue, the
    // first two are served and the last waits for that save's answer.
    while (!m_saving && !m_held.empty()) {
        const Held next = std::move(m_held.front());
        m_held.pop_front();
        (this->*HandlerOf(next.request))(next.browser, next.request);
    }
}

// An answer without names is still sent, as the page's end delivers a font list even when it is
// empty.
void SimpleHandler::GetFontData(const Browser& browser, const Message&) {
    Message answer{message::kGetFontDataResult};
    for (const std::u16string& name : m_app.m_fonts.ZipFontNames()) answer.values.emplace_back(ToUtf8(name));
    browser.SendProcessMessage(std::move(answer));
}

void SimpleHandler::ColorPicker(const Browser& browser, const Message& request) {
    // The empty answer frees the page's waiting callback without calling it; otherwise the next
    // request's callback would be dropped.
    if (request.values.size() < 2) return browser.SendProcessMessage({message::kColorPickerResult});
    PostToWindow(m_mainWindow, ColorPickerRequest{request.Text(0), request.Text(1), browser});
}

void SimpleHandler::ImportExcel(const Browser& browser, const Message& request) {
    PostToWindow(m_mainWindow,
                 ImportExcelRequest{request.Text(0), request.Text(1), request.Text(2), browser});
}

void SimpleHandler::PrintSetting(const Browser&, const Message&) {
    PostToWindow(m_mainWindow, PrintSettingRequest{});
}

void SimpleHandler::StartPrintService(const Browser&, const Message& request) {
    PostToWindow(m_mainWindow, StartPrintServiceRequest{request.Text(0)});
}

void SimpleHandler::InstallPrintService(const Browser&, const Message& request) {
    PostToWindow(m_mainWindow, InstallPrintServiceRequest{request.Text(0)});
}

void SimpleHandler::RunSysCommand(const Browser&, const Message& request) {
    const auto command = static_cast<SysCommand>(request.Integer(0));
    // The second value counts for a close alone, and is stored before the command is posted, so
    // that it is set when the window acts.
    if (command == SysCommand::Close) m_app.m_clearCacheOnExit = request.Integer(1) != 0;
    PostToWindow(m_mainWindow, SysCommandRequest{command});
}
