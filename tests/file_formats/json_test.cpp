/*
 * Pins down which texts ParseJson accepts as exactly one value, and which numbers IsInteger takes
 * for integers.
 */
#include "platform/json/json.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Json, RefusesWhatIsNotOneValue) {
    for (const char* text : {"", "{", "[1,]", "{} x", "nope"}) EXPECT_FALSE(ParseJson(text)) << text;
    // The brackets balance, so it is the depth of the nesting that must be refused.
    EXPECT_FALSE(ParseJson(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_TRUE(ParseJson("\xEF\xBB\xBF {} \n"));
}

TEST(Json, KnowsAnIntegerByHowItIsWritten) {
    for (const char* text : {"12", "-2147483648", "2147483647"})
        EXPECT_TRUE(IsInteger(*ParseJson(text))) << text;
    // 2147483648 is one more than a signed 32-bit integer holds.
    for (const char* text : {"12.0", "1e2", "2147483648", "true", "\"1\""}) {
        EXPECT_FALSE(IsInteger(*ParseJson(text))) << text;
    }
}

}  // namespace
}  // namespace platform
