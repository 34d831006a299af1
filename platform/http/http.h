#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/base/bytes.h"

namespace platform {

struct HttpRequest {
    std::string url;                   // http or https; the path and the query are sent as they stand
    std::vector<std::string> headers;  // "Name: value"
    std::optional<ByteView> body;      // makes it a POST
    std::size_t maxReplyBytes = 0;
    // How long to wait for the connection, and then for each sign of life on it.
    std::chrono::seconds patience{30};
    std::filesystem::path trustedCaFile;  // empty for the system's authorities
};

enum class HttpError {
    None,
    NoSession,
    BadAddress,
    BadHeader,
    NoConnection,  // also a certificate that does not verify
    BrokenOff,     // a reply that is cut short, stalls, is too long or was stopped
};

struct HttpReply {
    HttpError error = HttpError::None;
    int status = 0;                                // 0 until the server has sent one
    std::optional<std::uint64_t> announcedLength;  // Content-Length
    Bytes body;                                    // whole, or empty after an error
};

// Told of every piece of the body, with the reply as far as it has come.
using HttpProgress = std::function<void(const HttpReply&)>;

// One HTTP/1.1 exchange on a connection of its own, through the proxy that the environment names.
// Redirections are followed, but never from https to http. Any thread may call it, and `stop` ends it at
// once.
HttpReply Fetch(const HttpRequest& request, std::stop_token stop = {}, const HttpProgress& progress = {});

}  // namespace platform
