#pragma once

#include <chrono>
#include <stop_token>
#include <string>
#include <string_view>

#include "platform/http/http.h"

// The maker's web service, which speaks plain HTTP on a fixed port. Any thread may call it.
class WebService {
public:
    static constexpr int kPort = 49000;

    enum Code {
        kOk = 0,
        kNoSession = -501,
        kNoConnection = -502,
        kBadAddress = -503,
        kBadHeader = -504,
        kBrokenOff = -506,
        kBadStatus = -507,
    };

    struct Reply {
        Code code = kOk;
        platform::Bytes body;  // empty unless the code is kOk
    };

    // With an empty host nothing is sent, and every call gives kNoConnection.
    explicit WebService(std::string host, std::chrono::seconds patience = std::chrono::seconds(30))
        : m_host(std::move(host)), m_patience(patience) {}

    // `path` begins with "/" and includes the query.
    Reply HttpGet(std::string_view path, std::stop_token stop = {}) const;
    Reply HttpPost(std::string_view path, std::string header, platform::ByteView body) const;

private:
    Reply Exchange(std::string_view path, platform::HttpRequest request, std::stop_token stop) const;

    std::string m_host;
    std::chrono::seconds m_patience;
};
