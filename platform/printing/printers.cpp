/*
 * Builds the list of printers and the address of a queue's settings page. The names come from the
 * server, or from the last answer kept for that server while it is silent. Two moves to the front
 * then set the order: first the server's default, later the user's own choice, which therefore
 * wins. The PDF printer is added last, so the list is never empty.
 */
#include "platform/printing/printers.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/printing/cups/connection.h"
#include "platform/printing/cups/kept_connections.h"

namespace platform {
namespace {

// Below the second for which the page may wait for its list.
constexpr std::chrono::milliseconds kListingPatience{900};

// Where CUPS's tools and the desktop keep the user's choice. libcups reads it only in calls that can hang.
std::string ChosenDefault() {
    // The first variable that is set decides, even over the file, and LPDEST comes before PRINTER.
    for (const char* variable : {"LPDEST", "PRINTER"})
        if (const char* name = std::getenv(variable)) return name;

    const char* home = std::getenv("HOME");
    std::ifstream options(std::filesystem::path(home ? home : "/") / ".cups/lpoptions");
    constexpr std::string_view kKeyword = "Default ";
    for (std::string line; std::getline(options, line);) {
        if (!line.starts_with(kKeyword)) continue;
        line.erase(0, kKeyword.size());
        // A queue may be followed by an instance and options: "Default office/draft
        // sides=one-sided" gives "office".
        return line.substr(0, line.find_first_of(" /"));
    }
    return {};
}

// Nothing when the server does not answer in time.
std::optional<std::vector<std::string>> AskNames(cups::Connection& server, ipp_op_t operation) {
    // An answer without any names gives an empty list, which callers must keep apart from no
    // answer.
    const cups::Message reply = server.Query(operation, {"printer-name"});
    if (!reply) return std::nullopt;
    std::vector<std::string> names;
    for (auto* name = ippFindAttribute(reply.get(), "printer-name", IPP_TAG_NAME); name;
         name = ippFindNextAttribute(reply.get(), "printer-name", IPP_TAG_NAME))
        names.emplace_back(ippGetString(name, 0, nullptr));
    return names;
}

void MoveToFront(std::vector<std::string>& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    // Rotating keeps the order of the others: moving c in a, b, c gives c, a, b. An unknown or
    // empty name changes nothing.
    if (found != names.end()) std::rotate(names.begin(), found, found + 1);
}

// With the server's default first.
std::optional<std::vector<std::string>> AskQueues() {
    const auto deadline = std::chrono::steady_clock::now() + kListingPatience;
    cups::Connection server;
    server.SetPatience(kListingPatience);
    std::optional<std::vector<std::string>> names = AskNames(server, IPP_OP_CUPS_GET_PRINTERS);
    // Both questions share one deadline: if the first takes 700 ms, the second gets 200. Rounding
    // up keeps a rest of less than a millisecond from becoming zero.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // With fewer than two names there is no order to settle, so the second question is saved.
    if (!names || names->size() < 2 || left <= left.zero()) return names;
    server.SetPatience(left);
    for (const std::string& name :
         AskNames(server, IPP_OP_CUPS_GET_DEFAULT).value_or(std::vector<std::string>{}))
        MoveToFront(*names, name);
    return names;
}

// A server that is silent for a while has not lost its queues: they are what it listed last.
std::vector<std::string> KeepOrRecall(std::optional<std::vector<std::string>> names) {
    static std::mutex lock;
    static std::map<std::string, std::vector<std::string>> lastListed;  // by server
    const std::scoped_lock hold(lock);
    std::vector<std::string>& last = lastListed[cups::ThisServer()];
    // An empty list is an answer as well, and replaces what was kept.
    if (names) return last = std::move(*names);
    return cups::IsSilent() ? last : std::vector<std::string>{};
}

}  // namespace

std::vector<std::string> ListPrinters() {
    std::vector<std::string> names = KeepOrRecall(AskQueues());
    MoveToFront(names, ChosenDefault());
    names.emplace_back(kPdfPrinterName);
    return names;
}

std::optional<std::string> PrinterSettingsAddress(const std::string& printer) {
    if (printer == kPdfPrinterName) return std::nullopt;
    const char* server = cupsServer();
    // CUPS gives the path of a socket when the server is reached through one. A web address needs
    // a host instead.
    const bool isLocalSocket = server[0] == '/';
    char address[HTTP_MAX_URI];
    const http_uri_status_t status =
        httpAssembleURIf(HTTP_URI_CODING_ALL, address, sizeof address, "http", nullptr,
                         isLocalSocket ? "localhost" : server, ippPort(), "/printers/%s", printer.c_str());
    return status == HTTP_URI_STATUS_OK ? std::optional<std::string>(address) : std::nullopt;
}

}  // namespace platform
