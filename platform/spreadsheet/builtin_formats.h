// The number formats that a file names by number only, because they depend on Excel's language.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform::engine {

struct BuiltinFormat {
    std::uint16_t id;
    std::string_view code;
};

constexpr std::string_view kShortDate = "yyyy/m/d";
constexpr std::string_view kLongDate = R"(yyyy"年"m"月"d"日")";
constexpr std::string_view kYearMonth = R"(yyyy"年"m"月")";
constexpr std::string_view kMonthDay = R"(m"月"d"日")";
constexpr std::string_view kHalfDayMinutes = R"(上午/下午h"时"mm"分")";
constexpr std::string_view kHalfDaySeconds = R"(上午/下午h"时"mm"分"ss"秒")";

// As simplified Chinese Excel has them. The engine knows some in American form and the rest not at
// all, so they are written into a file on its way in.
constexpr BuiltinFormat kBuiltinFormats[] = {
    {5, R"("¥"#,##0;"¥"\-#,##0)"},
    {6, R"("¥"#,##0;[Red]"¥"\-#,##0)"},
    {7, R"("¥"#,##0.00;"¥"\-#,##0.00)"},
    {8, R"("¥"#,##0.00;[Red]"¥"\-#,##0.00)"},
    {14, kShortDate},
    {22, "yyyy/m/d h:mm"},
    {27, kYearMonth},
    {28, kMonthDay},
    {29, kMonthDay},
    {30, "m-d-yy"},
    {31, kLongDate},
    {32, R"(h"时"mm"分")"},
    {33, R"(h"时"mm"分"ss"秒")"},
    {34, kHalfDayMinutes},
    {35, kHalfDaySeconds},
    {36, kYearMonth},
    {50, kYearMonth},
    {51, kMonthDay},
    {52, kYearMonth},
    {53, kMonthDay},
    {54, kMonthDay},
    {55, kHalfDayMinutes},
    {56, kHalfDaySeconds},
    {57, kYearMonth},
    {58, kMonthDay},
};

}  // namespace platform::engine
