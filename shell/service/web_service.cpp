#include "shell/service/web_service.h"

namespace {

// A reply is the records of one print; this holds tens of thousands of them.
constexpr std::size_t kMaxReplyBytes = 32 << 20;

WebService::Code CodeOf(const platform::HttpReply& reply) {
    using platform::HttpError;
    if (reply.status != 0 && reply.status != 200) return WebService::kBadStatus;
    switch (reply.error) {
        case HttpError::None: return reply.status == 200 ? WebService::kOk : WebService::kBadStatus;
        case HttpError::NoSession: return WebService::kNoSession;
        case HttpError::NoConnection: return WebService::kNoConnection;
        case HttpError::BadAddress: return WebService::kBadAddress;
        case HttpError::BadHeader: return WebService::kBadHeader;
        case HttpError::BrokenOff: break;
    }
    return WebService::kBrokenOff;
}

}  // namespace

WebService::Reply WebService::HttpGet(std::string_view path, std::stop_token stop) const {
    return Exchange(path, {}, std::move(stop));
}

WebService::Reply WebService::HttpPost(std::string_view path, std::string header,
                                       platform::ByteView body) const {
    return Exchange(path, {.headers = {std::move(header)}, .body = body}, {});
}

WebService::Reply WebService::Exchange(std::string_view path, platform::HttpRequest request,
                                       std::stop_token stop) const {
    if (m_host.empty()) return {kNoConnection};

    request.url = "http://" + m_host + ":" + std::to_string(kPort) + std::string(path);
    request.headers.insert(request.headers.end(), {"User-Agent: User-Agent", "Cache-Control: no-cache"});
    request.maxReplyBytes = kMaxReplyBytes;
    request.patience = m_patience;

    platform::HttpReply reply = platform::Fetch(request, std::move(stop));
    const Code code = CodeOf(reply);
    return {code, code == kOk ? std::move(reply.body) : platform::Bytes()};
}
