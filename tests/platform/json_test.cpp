/*
 * Checks the text written for JSON values, and how parsing treats long integers and a limit on the
 * number of values.
 */
#include "platform/json/json.h"

#include <gtest/gtest.h>
#include <json/writer.h>

namespace platform {
namespace {

TEST(Json, IsStyledAsTheLibrarysClassicWriterDoesButKeepsUtf8) {
    const Json::Value value =
        ParseJson(R"({"b": [{"c": {"d": [1, 2]}, "e": [], "f": {}}], "a": "x : \n[", "g": null})").value();
    EXPECT_EQ(StyledJson(value), Json::StyledWriter().write(value));
    EXPECT_EQ(StyledJson("成功😀"), "\"成功😀\"\n");
}

// Integers beyond 64 bits come back as strings of their digits; 1e20 and 0.5, written as fractions
// or with an exponent, stay numbers.
TEST(Json, LongIntegersKeepTheirDigits) {
    const std::string text = R"([1e20, {"n": [89860123456789012345, 0.5]}, -9223372036854775809])";
    const auto kept = ParseJson(R"([1e20, {"n": ["89860123456789012345", 0.5]}, "-9223372036854775809"])");
    EXPECT_EQ(ParseJson(text).value(), kept);
    EXPECT_EQ(ParseJson("\xEF\xBB\xBF" + text).value(), kept);
}

TEST(Json, TooManyValuesAreRefusedHoweverTheyHide) {
    // Commas and opening brackets outside strings come to 4 here, and to 5 in each text below.
    EXPECT_TRUE(ParseJson(R"(["a,b,c,d,e", "\",,,,,/", [0]])", 4));
    for (const char* text : {"[0,0,0,0,0]", "[[[[[0]]]]]", R"(["\\",0,0,0,0])", R"([/* " */0,0,0,0,0])"}) {
        EXPECT_TRUE(ParseJson(text)) << text;
        EXPECT_FALSE(ParseJson(text, 4)) << text;
    }
}

}  // namespace
}  // namespace platform
