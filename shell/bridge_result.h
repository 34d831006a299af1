#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>
#include <utility>

#include "platform/base/unicode.h"
#include "platform/json/json.h"

// The answer of every operation that the page can reach.
struct BridgeResult {
    static constexpr std::int32_t kFailed = 500;
    static constexpr std::int32_t kBadArguments = 99999;

    std::int32_t ret = 0;  // 0 is success; other codes are the operation's own.
    std::u16string msg;    // For the user.
    Json::Value data;

    static BridgeResult Success(Json::Value data = {}) { return {0, u"成功", std::move(data)}; }
    static BridgeResult Failure(std::u16string message = u"失败") { return {kFailed, std::move(message)}; }
    static BridgeResult BadArguments() { return {kBadArguments, u"参数不正确"}; }

    std::string ToJson() const {
        Json::Value object;
        object["ret"] = ret;
        object["msg"] = platform::ToUtf8(msg);
        object["data"] = data;
        return platform::StyledJson(object);
    }
};
