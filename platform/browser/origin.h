#pragma once

#include <string>

namespace platform {

// Puts "http://" before an address that names no scheme, as a browser's address bar does.
std::string CompleteAddress(const std::string& address);

// "scheme://host[:port]" as `self.origin` writes it, "file://" for local files, and the empty text
// for an address without an origin.
std::string OriginOf(const std::string& address);

}  // namespace platform
