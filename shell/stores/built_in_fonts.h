#pragma once

#include <string_view>

// A font that labels can name, and that the page gets in order to draw them alike.
struct BuiltInFont {
    std::string_view family;
    std::u16string_view publishedName;
    std::string_view file;     // Looked for in the system's font folders,
    std::string_view standIn;  // and after it this one, which has the same metrics.
};

// In the order in which the page gets them. The first is the default font, from the resource library; it
// stands in for any that the machine lacks.
inline constexpr BuiltInFont kBuiltInFonts[] = {
    {"思源黑体", u"SourceHanSansCN-Regular.otf"},
    {"微软雅黑", u"msyh.ttf", "msyh.ttf"},
    {"宋体", u"simsun.ttf", "simsun.ttc"},
    {"仿宋", u"simfang.ttf", "simfang.ttf"},
    {"黑体", u"simhei.ttf", "simhei.ttf"},
    {"楷体", u"simkai.ttf", "simkai.ttf"},
    {"Arial", u"arial.ttf", "arial.ttf", "LiberationSans-Regular.ttf"},
    {"Arial Black", u"ariblk.ttf", "ariblk.ttf"},
    {"Courier New", u"cour.ttf", "cour.ttf", "LiberationMono-Regular.ttf"},
    {"Tahoma", u"tahoma.ttf", "tahoma.ttf"},
    {"Times New Roman", u"times.ttf", "times.ttf", "LiberationSerif-Regular.ttf"},
    {"Verdana", u"verdana.ttf", "verdana.ttf"},
};
