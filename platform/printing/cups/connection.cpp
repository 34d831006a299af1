#include "platform/printing/cups/connection.h"

#include <strings.h>

#include <array>
#include <string_view>

#include "platform/printing/cups/kept_connections.h"

namespace platform::cups {
namespace {

// Long enough for a busy machine, short enough for someone who waits at a frozen one.
constexpr std::chrono::seconds kPatience{5};

// A write that does not fit the socket's buffer would wait out the patience several times.
constexpr std::size_t kWriteBytes = 32 << 10;

// libcups reads a reply a field at a time, straight from the socket, and waits on the socket before each
// read: the reply is taken whole and read from memory instead. Null unless it came whole.
Message ReadReply(http_t* http) {
    http_status_t status;
    while ((status = httpUpdate(http)) == HTTP_STATUS_CONTINUE) {
    }
    if (status != HTTP_STATUS_OK) return nullptr;

    std::string body;
    std::array<char, 32 << 10> buffer;
    ssize_t got;
    while ((got = httpRead2(http, buffer.data(), buffer.size())) > 0) body.append(buffer.data(), got);
    if (got < 0 || httpGetState(http) != HTTP_STATE_WAITING) return nullptr;

    std::string_view rest = body;
    const auto read = [](void* from, ipp_uchar_t* to, std::size_t size) -> ssize_t {
        std::string_view& left = *static_cast<std::string_view*>(from);
        size = std::min(size, left.size());
        left.copy(reinterpret_cast<char*>(to), size);
        left.remove_prefix(size);
        return static_cast<ssize_t>(size);
    };
    Message reply(ippNew());
    for (ipp_state_t state; (state = ippReadIO(&rest, read, 1, nullptr, reply.get())) != IPP_STATE_DATA;) {
        if (state == IPP_STATE_ERROR) return nullptr;
    }
    return reply;
}

bool ClosesAfterwards(http_t* http) {
    return strcasecmp(httpGetField(http, HTTP_FIELD_CONNECTION), "close") == 0;
}

// cupsSendRequest waits up to a second for a go-ahead before it sends the request itself, and a server that
// comes back to life cannot give one to a client that has hung up meanwhile: it drops the request. Only a
// document is worth the wait.
bool SendAlone(http_t* http, ipp_t* request, const std::string& resource) {
    httpClearFields(http);
    httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    httpSetLength(http, ippLength(request));
    return httpPost(http, resource.c_str()) == 0 && ippWrite(http, request) == IPP_STATE_DATA;
}

bool SendWithDocument(http_t* http, ipp_t* request, const std::string& resource,
                      std::span<const ByteView> document) {
    // With the length declared, the server cannot mistake a part of the document for the whole.
    std::size_t length = ippLength(request);
    for (const ByteView piece : document) length += piece.size();

    http_status_t status = cupsSendRequest(http, request, resource.c_str(), length);
    for (const ByteView piece : document) {
        for (std::size_t at = 0; at < piece.size() && status == HTTP_STATUS_CONTINUE; at += kWriteBytes) {
            const std::string_view part = AsText(piece).substr(at, kWriteBytes);
            status = cupsWriteRequestData(http, part.data(), part.size());
        }
    }
    return status == HTTP_STATUS_CONTINUE || status == HTTP_STATUS_OK;
}

}  // namespace

int IntegerOf(ipp_t* message, const char* name) {
    return ippGetInteger(ippFindAttribute(message, name, IPP_TAG_INTEGER), 0);
}

std::string UriOf(ipp_t* message, const char* name) {
    const char* uri = ippGetString(ippFindAttribute(message, name, IPP_TAG_URI), 0, nullptr);
    return uri ? uri : "";
}

Connection::Connection(std::string queue) : m_queue(std::move(queue)), m_patience(kPatience) {
    // Left alone, libcups would wait for a password on the terminal.
    cupsSetPasswordCB2(
        [](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
        nullptr);
}

Message Connection::NewRequest(ipp_op_t operation) const {
    Message request(ippNewRequest(operation));
    if (!m_queue.empty()) {
        std::array<char, HTTP_MAX_URI> address;
        httpAssembleURI(HTTP_URI_CODING_ALL, address.data(), address.size(), "ipp", nullptr, "localhost",
                        ippPort(), Resource().c_str());
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, address.data());
    }
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

Message Connection::NewJobRequest(ipp_op_t operation, int id) const {
    Message request = NewRequest(operation);
    ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
    return request;
}

Message Connection::Ask(Message request, std::span<const ByteView> document) {
    Message reply = Exchange(std::move(request), document);
    if (!reply || ippGetStatusCode(reply.get()) > IPP_STATUS_OK_CONFLICTING) return nullptr;
    return reply;
}

Message Connection::Exchange(Message request, std::span<const ByteView> document) {
    Lease lease(m_patience);
    if (!lease.get()) return nullptr;  // libcups would take null for "any connection"
    const std::string resource = Resource();
    const bool sent = document.empty() ? SendAlone(lease.get(), request.get(), resource)
                                       : SendWithDocument(lease.get(), request.get(), resource, document);
    if (!sent) return nullptr;

    Message reply = ReadReply(lease.get());
    if (reply && ippGetStatusCode(reply.get()) <= IPP_STATUS_OK_CONFLICTING && !ClosesAfterwards(lease.get()))
        lease.Keep();
    return reply;
}

Message Connection::Query(ipp_op_t operation, std::initializer_list<const char*> attributes) {
    Message request = NewRequest(operation);
    ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(attributes.size()), nullptr, attributes.begin());
    return Ask(std::move(request));
}

http_status_t Connection::FetchPpd(int file) {
    Lease lease(m_patience);
    if (!lease.get()) return HTTP_STATUS_ERROR;
    const http_status_t status = cupsGetFd(lease.get(), (Resource() + ".ppd").c_str(), file);
    if (status == HTTP_STATUS_OK && !ClosesAfterwards(lease.get())) lease.Keep();
    return status;
}

}  // namespace platform::cups
