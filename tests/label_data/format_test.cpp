/*
 * Checks how a record's JSON fields become label text: by plain lookup, through brace templates,
 * item lists and Lua scripts, and how data sources are grouped by flow. Most cases build a record
 * with Parse and send it through Format, which names "n" as the field and starts a fresh
 * ScriptBudget, so no case uses up another's allowance. An empty optional means there is no text,
 * which is not the same as an empty string.
 */
#include "label/data/format.h"

#include <gmock/gmock.h>

#include <clocale>

#include "label/data/fields.h"
#include "label/data/flow_source.h"
#include "label/data/item_list.h"
#include "platform/json/json.h"

namespace vorlen {
namespace {

using Text = std::optional<std::string>;

Json::Value Parse(std::string_view text) {
    return platform::ParseJson(text).value();
}

Text Format(int type, std::string_view format, const Json::Value& record,
            FormatStyle style = FormatStyle::Text) {
    ScriptBudget budget;
    return FormatValue(style, type, format, "n", record, budget);
}

TEST(Fields, EveryKindOfValueHasAText) {
    // A number written with a point or an exponent keeps a fraction, so 1e2 reads 100.0. Fractions
    // are rounded to seven places: 0.123456789 gives 0.1234568 and 0.00000001 gives 0.0. Null
    // counts as no text, while "" is a text.
    const std::pair<std::string, Text> cases[] = {
        {"-3", "-3"},
        {"6901234567892", "6901234567892"},
        {"18446744073709551615", "18446744073709551615"},
        {"3.0", "3.0"},
        {"1e2", "100.0"},
        {"0.123456789", "0.1234568"},
        {"0.00000001", "0.0"},
        {"false", "false"},
        {R"("")", ""},
        {"[1]", "[JsonArray]"},
        {"{}", "[JsonObject]"},
        {"null", std::nullopt},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(GetFieldText(Parse(R"({"n":)" + value + "}"), "n"), text);
    // 1.7e308 has 309 digits before the point; the minus sign and ".0" make it 312.
    EXPECT_THAT(GetFieldText(Parse(R"({"n":-1.7e308})"), "n"), testing::Optional(testing::SizeIs(312)));
}

TEST(Fields, AreFoundOnlyInRecords) {
    const Json::Value list = Parse(R"([{"n":1}, {"n":2, "rows":[7], "none":null}, 3])");
    EXPECT_EQ(GetRecordFieldText(list, 1, "n"), "2");
    // -1 and 3 lie outside the list, and entry 2 is the number 3, which has no fields.
    for (const int index : {-1, 2, 3}) EXPECT_FALSE(GetRecordFieldText(list, index, "n"));
    // A lone record acts as a list of one, so index 0 reaches it and index 1 does not.
    EXPECT_EQ(GetRecordFieldText(list[0], 0, "n"), "1");
    EXPECT_FALSE(GetRecordFieldText(list[0], 1, "n"));

    // GetFieldJson gives lists and null but refuses the number in "n". The list is parsed again
    // before comparing, so the writer's spacing doesn't matter.
    EXPECT_EQ(Parse(GetFieldJson(list[1], "rows").value()), Parse("[7]"));
    EXPECT_EQ(GetFieldJson(list[1], "none"), "null\n");
    EXPECT_FALSE(GetFieldJson(list[1], "n"));
    EXPECT_FALSE(GetFieldJson(list[1], "missing"));
    // A list in place of a record is refused even though this format has no placeholder to fill.
    EXPECT_FALSE(Format(0, "text", list));
}

TEST(Template, FillsPlaceholdersAndRefusesOtherBraces) {
    const Json::Value record = Parse(R"({"n":7, "a b":"名"})");
    // Doubled braces stand for one. In "{{{ 0\t}}}" the outer pairs give "{" and "}", and "{ 0\t}"
    // between them is a placeholder with blanks, hence "{7}". A quoted name that the record lacks
    // fills in nothing and does not fail.
    const std::pair<const char*, const char*> filled[] = {
        {"", ""},
        {"No.{0}", "No.7"},
        {"{{0}}", "{0}"},
        {"{{{ 0\t}}}", "{7}"},
        {R"({ "a b" }{0}!)", "名7!"},
        {R"(<{"z"}>)", "<>"},
    };
    for (const auto& [format, text] : filled) EXPECT_EQ(Format(0, format, record), text) << format;
    for (const char* format :
         {"{x}", "}", "{0", "{}", "{0}}", "{ {0}}", "{00}", R"({""})", R"({"a"b"})", R"({"{"})"})
        EXPECT_FALSE(Format(0, format, record)) << format;
}

TEST(ItemList, SeparatesOnlyAfterValuesOfVariableLength) {
    // A value of type 1 names a field, so "n" becomes 995, while type 0 is literal text. The entry
    // with type 0.0 and the bare 5 are skipped. The record has no "z", yet "(10)" still appears
    // with nothing after it.
    const char* list = R"([{"code":"01", "value":"12345", "type":0}, {"code":"3922", "value":"n", "type":1},
                           {"code":"99", "value":"skipped", "type":0.0}, 5, {"code":"10", "value":"z", "type":1}])";
    const Json::Value record = Parse(R"({"n":995})");
    EXPECT_EQ(Format(kItemListFormat, list, record), "(01)12345(3922)995(10)");
    // Both styles open with a separator and add one after 3922, whose length varies, but none
    // after the fixed-length 01. An octal escape takes at most three digits, so "\03501" below is
    // character 29 followed by "01".
    EXPECT_EQ(Format(kItemListFormat, list, record, FormatStyle::Linear), "：（01）12345（3922）995：（10）");
    EXPECT_EQ(Format(kItemListFormat, list, record, FormatStyle::TwoDimensional), "\03501123453922995\03510");
    for (const char* broken : {"", "[", "{}", "[]", R"([{"code":1, "value":"", "type":0}])"})
        EXPECT_FALSE(Format(kItemListFormat, broken, record)) << broken;

    // The cases sit at the edges of the ranges: 3169 is fixed but 3170 is not. The code's own
    // length counts too, since 01 is fixed and 010 is not.
    for (const char* code : {"00", "17", "415", "3169", "3299", "3370", "3499", "7003", "8102"})
        EXPECT_TRUE(IsFixedLengthAI(code)) << code;
    for (const char* code :
         {"", "0", "14", "21", "010", "423", "3170", "3380", "3580", "3900", "3939", "310x"})
        EXPECT_FALSE(IsFixedLengthAI(code)) << code;
}

TEST(Format, CannotMultiplyALongField) {
    Json::Value record;
    // Three copies make one and a half times the limit. Two copies only fill it, and in the item
    // list the "(10)" before each takes the text past it.
    record["n"] = std::string(kMaxFormattedBytes / 2, 'x');
    EXPECT_FALSE(Format(0, "{0}{0}{0}", record));
    const std::string item = R"({"code":"10", "value":"n", "type":1})";
    EXPECT_FALSE(Format(kItemListFormat, "[" + item + "," + item + "]", record));
}

TEST(Format, NumbersDoNotFollowTheLocale) {
    // The C library looks at LOCPATH when it loads a locale, so this must come before setlocale.
    setenv("LOCPATH", LOCALE_FOLDER, 1);
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE"));
    const Json::Value record = Parse(R"({"n":2.5})");
    EXPECT_EQ(Format(0, "{0}", record), "2.5");
    // Covers three paths a number can take in Lua: joined to a string, through %.2f, and read from
    // the string '1.5', which is added before the joins.
    EXPECT_EQ(Format(kLuaFormat, "function format(r) return r.n .. ('|%.2f|'):format(0.25) .. '1.5' + 1 end",
                     record),
              "2.5|0.25|2.5");
    // Shows that the comma was in force during the checks above and that formatting did not leave
    // the process in another locale.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    // The locale belongs to the whole process, so later tests would otherwise inherit it.
    std::setlocale(LC_ALL, "C");
}

TEST(FlowSource, GroupsDataSourcesByFlow) {
    EXPECT_FALSE(FlowDataSourceText({}));
    // Input pairs run from source to flow. A comes first in the result although B is met first.
    EXPECT_EQ(Parse(FlowDataSourceText({{"x", "B"}, {"y", "A"}, {"z", "B"}}).value()),
              Parse(R"([{"flow_id":"A", "datasource":["y"]}, {"flow_id":"B", "datasource":["x", "z"]}])"));
}

}  // namespace
}  // namespace vorlen
