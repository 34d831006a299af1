#include "platform/printing/cups/connection.h"

#include <sys/socket.h>

#include <array>

namespace platform::cups {
namespace {

// Long enough for a busy machine, short enough for someone who waits at a frozen one.
constexpr std::chrono::seconds kPatience{5};

// A write that does not fit the socket's buffer would wait out the patience several times.
constexpr std::size_t kWriteBytes = 32 << 10;

// After a time-out libcups tries again in several places, unless the socket is dead.
int HangUp(http_t* http, void*) {
    shutdown(httpGetFd(http), SHUT_RDWR);
    return 0;
}

}  // namespace

int IntegerOf(ipp_t* message, const char* name) {
    return ippGetInteger(ippFindAttribute(message, name, IPP_TAG_INTEGER), 0);
}

Connection::Connection(std::string queue) : m_queue(std::move(queue)) {
    // Left alone, libcups would wait for a password on the terminal.
    cupsSetPasswordCB2(
        [](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
        nullptr);
    Reconnect(kPatience);
}

void Connection::Reconnect(std::chrono::seconds patience) {
    m_http.reset();
    m_http.reset(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              static_cast<int>(std::chrono::milliseconds(patience).count()), nullptr));
    httpSetTimeout(m_http.get(), static_cast<double>(patience.count()), &HangUp, nullptr);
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

Message Connection::Ask(Message request, std::span<const ByteView> document) {
    if (!m_http) return nullptr;  // libcups would take null for "any connection"

    // With the length declared, the server cannot mistake a part of the document for the whole.
    std::size_t length = ippLength(request.get());
    for (const ByteView piece : document) length += piece.size();

    const std::string resource = Resource();
    http_status_t status = cupsSendRequest(m_http.get(), request.get(), resource.c_str(), length);
    for (const ByteView piece : document) {
        for (std::size_t at = 0; at < piece.size() && status == HTTP_STATUS_CONTINUE; at += kWriteBytes) {
            const std::string_view part = AsText(piece).substr(at, kWriteBytes);
            status = cupsWriteRequestData(m_http.get(), part.data(), part.size());
        }
    }
    if (status != HTTP_STATUS_CONTINUE && status != HTTP_STATUS_OK) return nullptr;

    Message reply(cupsGetResponse(m_http.get(), resource.c_str()));
    return reply && ippGetStatusCode(reply.get()) <= IPP_STATUS_OK_CONFLICTING ? std::move(reply) : nullptr;
}

Message Connection::Query(ipp_op_t operation, std::initializer_list<const char*> attributes) {
    Message request = NewRequest(operation);
    ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(attributes.size()), nullptr, attributes.begin());
    return Ask(std::move(request));
}

// cupsSendRequest asks for a go-ahead, and a server that cannot send that drops the request.
void Connection::Leave(Message request) {
    if (!m_http) return;
    httpClearFields(m_http.get());
    httpSetField(m_http.get(), HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    httpSetLength(m_http.get(), ippLength(request.get()));
    if (httpPost(m_http.get(), Resource().c_str()) == 0) ippWrite(m_http.get(), request.get());
}

http_status_t Connection::FetchPpd(int file) {
    return m_http ? cupsGetFd(m_http.get(), (Resource() + ".ppd").c_str(), file) : HTTP_STATUS_ERROR;
}

}  // namespace platform::cups
