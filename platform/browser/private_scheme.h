#pragma once

#include <string>
#include <string_view>

// WebKit lets nobody answer for "https". So the page process moves an intercepted request to a
// scheme of our own, and the main process moves the address back before anyone sees it.
namespace platform::private_scheme {

constexpr char kName[] = "tessaly";

// WebKit crashes when it is asked for a request body that holds a Blob, and offers no way to tell
// beforehand. So bodies are never asked for: the page process deposits the bytes in a message
// (ticket, bytes) and the request names the ticket in a header.
constexpr char kDepositMessage[] = "DepositBody";
constexpr char kTicketHeader[] = "X-Tessaly-Body";

// Tells the page process (address) that the next request for it is a page whose bytes are already there.
constexpr char kKeepAddressMessage[] = "KeepAddress";

// Many times a label full of photographs, and still safe to parse.
constexpr std::size_t kMaxBodyBytes = 64 << 20;

inline bool Holds(std::string_view address) {
    return address.starts_with(std::string(kName) + ":");
}

inline std::string Enter(std::string_view address) {
    return kName + std::string(address.substr(address.find(':')));
}

inline std::string Leave(std::string_view address) {
    return Holds(address) ? "https" + std::string(address.substr(address.find(':'))) : std::string(address);
}

}  // namespace platform::private_scheme
