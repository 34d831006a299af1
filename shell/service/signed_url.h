#pragma once

#include <string>
#include <string_view>

// The path and query of the cloud print method, with a fresh nonce, the time, and a signature over these
// and `body`. It holds the token, so it belongs in no log.
std::string MakeSignedUrl(std::string_view accessToken, std::string_view signSecret, std::string_view body);
