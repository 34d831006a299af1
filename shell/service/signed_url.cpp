#include "shell/service/signed_url.h"

#include <utility>

#include "paths/strings/md5.h"
#include "paths/strings/nonce.h"
#include "platform/base/ascii.h"
#include "shell/service/timestamp.h"

namespace {

constexpr std::string_view kPath = "/WebService.ashx";

// Only what would end the value or the request line is encoded: the service takes the rest as it stands.
std::string QueryValue(std::string_view value) {
    std::string encoded;
    for (const unsigned char byte : value) {
        if (byte <= ' ' || byte == 0x7F || byte == '&' || byte == '#') {
            encoded += "%" + platform::HexByte(byte);
        } else {
            encoded += static_cast<char>(byte);
        }
    }
    return encoded;
}

}  // namespace

std::string MakeSignedUrl(std::string_view accessToken, std::string_view signSecret, std::string_view body) {
    const std::pair<std::string, std::string> query[] = {
        {"access_token", std::string(accessToken)},
        {"method", "PrintLabel"},
        {"nonce", MakeNonce()},
        {"timestamp", Timestamp()},
    };

    MD5 signature;
    const auto sign = [&](std::string_view text) { signature.Update(platform::AsBytes(text)); };
    sign(signSecret);
    sign(kPath);
    std::string url = std::string(kPath) + "?";
    for (const auto& [key, value] : query) {
        sign(key + value);
        url += key + "=" + QueryValue(value) + "&";
    }
    sign(body);
    sign(signSecret);
    return url + "signature=" + signature.HexDigest();
}
