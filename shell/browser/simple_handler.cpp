/*
 * Serves the browser's requests and events in the main process. Resource requests go to the
 * provider, which is built once from the program's settings. Ended loads, failed or not, raise the
 * count that LoadCount reports. A page process that ends leads to a new load or, if that happens
 * again soon, to the error page.
 */
#include "shell/browser/simple_handler.h"

#include "platform/files/folders.h"
#include "shell/browser/window_messages.h"

namespace {

// A page whose process ends again this soon would only end it once more.
constexpr std::chrono::seconds kRecoveryPause{5};

// Replaces each markup character by its decimal code: an ampersand, code 38, becomes &#38;, so an
// address shows as text and can't add elements to the error page.
std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool isMarkup = std::string_view("&<>\"'").find(c) != std::string_view::npos;
        escaped += isMarkup ? "&#" + std::to_string(c) + ";" : std::string(1, c);
    }
    return escaped;
}

std::string ErrorPage(const platform::LoadError& error) {
    return "<html><body bgcolor=\"white\"><h2>Failed to load URL " + EscapeHtml(error.address) +
           " with error " + EscapeHtml(error.text) + " (" + std::to_string(error.code) +
           ").</h2></body></html>";
}

}  // namespace

SimpleHandler::SimpleHandler(CTessalyApp& app, wxEvtHandler& mainWindow)
    : m_app(app),
      m_mainWindow(mainWindow),
      m_provider({
          .siteAddress = app.m_settings.siteAddress,
          .filesFolder = app.m_szFilesFolder,
          .webFiles = app.m_webFiles,
          .defaultThumbnail = LoadHtmlResource(ResourceModule::Program(), kDefaultThumbnailResource),
          .printing = app.Printing(),
          .workers = app.m_printWorkers,
      }) {}

void SimpleHandler::OnResourceRequest(const platform::ResourceRequest& request,
                                      const platform::ResourceReply& reply) {
    if (!m_provider.OnRequest(request, reply)) reply(std::nullopt);
}

void SimpleHandler::OnLoadError(const Browser& browser, const platform::LoadError& error) {
    ++m_loadCount;
    // An aborted load has been counted as ended too, but leaves the page as it is.
    if (!error.aborted) browser.LoadStandIn(ErrorPage(error), error.address);
}

void SimpleHandler::OnPageProcessEnded(const Browser& browser) {
    const auto now = std::chrono::steady_clock::now();
    // The pause runs from the last end, whatever was done about it: ends at 0, 4 and 8 seconds
    // give one new load and then two error pages, as each gap is under 5 seconds.
    if (m_lastRecovery && now - *m_lastRecovery < kRecoveryPause) {
        OnLoadError(browser, {browser.Address(), "The page's process keeps ending; F5 tries again", -1});
    } else {
        browser.Load(browser.Address());  // A reload would do nothing for a page that was served from memory.
    }
    m_lastRecovery = now;
}

void SimpleHandler::OnClose() {
    PostToWindow(m_mainWindow, SysCommandRequest{SysCommand::Close});
}

// Keeps what follows the last slash or backslash, so "../a/b.png" becomes "b.png"; a name without
// either is kept whole, since npos + 1 is 0. "label" becomes "label.jpg".
std::filesystem::path SimpleHandler::OnBeforeDownload(const std::string& suggestedName) {
    // The site chooses the name, and must not choose the folder with it.
    std::string name = suggestedName.substr(suggestedName.find_last_of("/\\") + 1);
    if (name == "." || name == "..") name.clear();
    if (name.find('.') == name.npos) name += ".jpg";
    return platform::DocumentsFolder() / name;
}

std::vector<platform::MenuItem> SimpleHandler::OnBeforeContextMenu(const Browser& browser) {
    return {{"正常重新加载", [browser] { browser.Reload(); }},
            {"硬性重新加载", [browser] { browser.ReloadIgnoreCache(); }}};
}

bool SimpleHandler::OnPreKeyEvent(const Browser& browser, const platform::KeyEvent& event) {
    using Key = platform::KeyEvent::Key;
    if (event.key == Key::F12) browser.ShowDevTools();
    if (event.key == Key::F5) event.control ? browser.ReloadIgnoreCache() : browser.Reload();
    return event.key == Key::F5;
}
