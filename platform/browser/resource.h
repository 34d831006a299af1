#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/bytes.h"

namespace platform {

// A request that the program answers in place of the network. The texts last for the call only.
struct ResourceRequest {
    std::string_view method;
    std::string_view url;
    std::string_view body;
};

struct ResourceResponse {
    int status = 200;
    std::string statusText = "OK";
    std::string mimeType;
    std::vector<std::pair<std::string, std::string>> headers;
    Bytes body;
};

}  // namespace platform
