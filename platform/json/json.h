#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Reading, copying and destroying a value all recurse, some of it on a worker's stack.
constexpr int kMaxJsonDepth = 256;

// A value takes two bytes to write and a hundred to hold. This is room for 100,000 records of 19 fields.
constexpr std::size_t kMaxJsonValues = 2'000'000;

// Nothing when `text` is not one JSON value, is nested deeper than kMaxJsonDepth, or holds too many values.
// An integer beyond 64 bits, such as the 20 digits of a SIM card, becomes a string: no digit is lost.
std::optional<Json::Value> ParseJson(std::string_view text, std::size_t maxValues = kMaxJsonValues);

// True for a number written without fraction or exponent that fits 32 signed bits. (isInt() also takes 12.0.)
bool IsInteger(const Json::Value& value);

// Members in ascending order, indented by three spaces, non-ASCII text unescaped, a line break at the end.
std::string StyledJson(const Json::Value& value);

}  // namespace platform
