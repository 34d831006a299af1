/*
 * Escapes a text byte by byte: with "#" reserved, "a#b" becomes "a%23b", while "a%23b" becomes
 * "a%2523b".
 */
#include "platform/files/escaping.h"

#include "platform/base/ascii.h"

namespace platform {

std::string EscapeName(std::string_view text, std::string_view reserved) {
    std::string name;
    for (const char c : text) {
        // As a signed char, a byte of a non-ASCII letter would be negative and pass for a control
        // character.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < ' ' || c == '%' || reserved.find(c) != std::string_view::npos) {
            name += '%' + HexByte(byte);
        } else {
            name += c;
        }
    }
    return name;
}

}  // namespace platform
