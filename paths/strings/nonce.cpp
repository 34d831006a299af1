/*
 * Picks each character by using a number from platform::RandomBelow as an index into 62 digits and
 * letters.
 */
#include "paths/strings/nonce.h"

#include <string_view>

#include "platform/base/random.h"

std::string MakeNonce() {
    constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string nonce(10, '\0');
    for (char& c : nonce) c = kAlphabet[platform::RandomBelow(kAlphabet.size())];
    return nonce;
}
