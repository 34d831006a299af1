/*
 * Checks how text turns into paths: where single-line and multi-line text puts its glyphs, bounds
 * and bars, how a text follows its box, how plain layout places ink and how UTF-8 is decoded. Most
 * expected numbers are worked out by hand from one monospaced font at one fixed size. Check runs a
 * table of cases through either text class and reads the lines off their underlines. The last test
 * draws mixed scripts in many styles, checks their ink against the box and keeps the picture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "paths/layout/utf8.h"
#include "paths/text/path_text_multi_line.h"
#include "paths/text/path_text_single_line.h"
#include "tests/paths/ink.h"
#include "tests/support/files.h"
#include "tests/support/fonts.h"

namespace PathLib {
namespace {

using namespace std::string_view_literals;

// At this size every glyph of the monospaced font is 6 wide.
constexpr double kSize = 11.33;
// An underline is 0.04 of the size thick, so from 0.96 it ends exactly at the bottom of its line.
constexpr double kBarTop = 0.96 * kSize;

// Loads the font on the first call and hands the same one to every later caller; null if the file
// could not be loaded.
const PathFont* Mono() {
    static PathFont font(1000);
    static const bool loaded = font.LoadFromFile(test::kMonoFontFile);
    return loaded ? &font : nullptr;
}

void ExpectNear(const Rect& actual, const Rect& expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

// Underlines show where each line stands and how wide it is.
struct Line {
    // The y is the top of the line, not of its underline: Check adds kBarTop.
    double x, y, width;
};

// Bounds and lines are given apart because they may differ: a text that overflows has bounds cut
// to its box, while its underline keeps the full width.
struct Case {
    const char* name;
    std::string_view text;
    TextFormat format;
    Rect bounds;
    std::vector<Line> lines;
};

// Sets size and underline over whatever a case gives, so the tables leave both out.
template <typename Text>
void Check(std::initializer_list<Case> cases) {
    // A copy, as the elements of an initializer_list are const and the format is changed below.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        c.format.size = kSize;
        c.format.underline = true;
        Text text(Mono());
        text.Setup(c.text, c.format);
        ExpectNear(text.Bounds(), c.bounds);

        std::vector<Rect> bars;
        for (const PathNode& node : text.Path().Nodes()) {
            if (const auto* bar = node.As<PathNodeRect>()) bars.push_back(*bar);
        }
        // Must stop here on a difference, since the loop below indexes both lists by one count.
        // The cases after it are then skipped too.
        ASSERT_EQ(bars.size(), c.lines.size());
        for (std::size_t i = 0; i < bars.size(); ++i) {
            ExpectNear(bars[i], {c.lines[i].x, c.lines[i].y + kBarTop, c.lines[i].width, 0.04 * kSize});
        }
    }
}

// Three glyphs take 18, and spacing goes only between them: with 2 it is 18 + 2 * 2 = 22. The
// slant of italics widens the bounds by 0.4 of the size but not the underline. A missing glyph has
// no width, yet the gaps on both its sides stay: 6 + 2 + 0 + 2 + 6 = 16.
TEST(Text, SingleLine) {
    using enum HAlign;
    // In a box of 30, right alignment starts at 30 - 18 = 12 and centring at 6. In a box of 10, it
    // starts at 10 - 18 = -8, unless autoScale squeezes the 20 of text and spacing into the 10.
    // Malformed text leaves no bounds and no bar.
    Check<PathTextSingleLine>({
        {"auto-size", "abc", {.spacing = 2, .horizontal = Right}, {0, 0, 22, kSize}, {{0, 0, 22}}},
        {"italic", "abc", {.italic = true}, {0, 0, 18 + 0.4 * kSize, kSize}, {{0, 0, 18}}},
        {"a missing glyph keeps its spacing", "a中c", {.spacing = 2}, {0, 0, 16, kSize}, {{0, 0, 16}}},
        {"centre",
         "abc",
         {.autoSize = false, .box = {30}, .horizontal = Centre},
         {6, 0, 18, kSize},
         {{6, 0, 18}}},
        {"right",
         "abc",
         {.autoSize = false, .box = {30}, .horizontal = Right},
         {12, 0, 18, kSize},
         {{12, 0, 18}}},
        {"overflow",
         "abc",
         {.autoSize = false, .box = {10}, .horizontal = Right},
         {0, 0, 10, kSize},
         {{-8, 0, 18}}},
        {"squeezed",
         "abc",
         {.autoSize = false, .autoScale = true, .spacing = 1, .box = {10}, .horizontal = Right},
         {0, 0, 10, kSize},
         {{0, 0, 10}}},
        {"malformed", "a\x80", {}, {}, {}},
    });
}

// With auto-size the box and the alignment have no effect, and a newline at the end adds no third
// line.
TEST(Text, SeveralLines) {
    using enum HAlign;
    // In the wrapped case three glyphs take 18 + 2 = 20 of 21 and a fourth would need 27, so "de",
    // 13 wide, starts the next line at 21 - 13 = 8. A glyph wider than the box still gets a line
    // of its own, centred at (4 - 6) / 2 = -1.
    Check<PathTextMultiLine>({
        {"auto-size",
         "abc\na\n",
         {.box = {7, 7}, .horizontal = Right},
         {0, 0, 18, 2 * kSize},
         {{0, 0, 18}, {0, kSize, 6}}},
        {"wrapped",
         "abcde",
         {.autoSize = false, .spacing = 1, .box = {21, 30}, .horizontal = Right, .vertical = VAlign::Bottom},
         {1, 30 - 2 * kSize, 20, 2 * kSize},
         {{1, 30 - 2 * kSize, 20}, {8, 30 - kSize, 13}}},
        {"glyphs wider than the box",
         "ab",
         {.autoSize = false, .box = {4, kSize}, .horizontal = Centre, .vertical = VAlign::Middle},
         {0, 0, 4, kSize},
         {{-1, -kSize / 2, 6}, {-1, kSize / 2, 6}}},
    });
}

TEST(Text, FollowsItsBox) {
    PathTextSingleLine line(Mono());
    line.Setup("abc", {.italic = true, .strikeOut = true, .size = kSize});
    // An auto-sized line takes its scale from the new height and ignores the width of 1: twice the
    // height doubles the glyphs to 12 each and the slant to 0.8 * kSize.
    line.Resize(1, 2 * kSize);
    const double width = 36 + 0.8 * kSize;
    ExpectNear(line.Bounds(), {0, 0, width, 2 * kSize});
    // The strike-out is the last node, at half the height, and here it spans the slant as well.
    ExpectNear(*line.Path().Nodes().back().As<PathNodeRect>(), {0, kSize, width, 0.08 * kSize});

    PathTextMultiLine lines(Mono());
    lines.Setup("abcd", {.autoSize = false, .size = kSize, .box = {100, 100}});
    // Two glyphs of 6 fit into 13, so the four wrap into two lines.
    lines.Resize(13, 100);
    ExpectNear(lines.Bounds(), {0, 0, 12, 2 * kSize});
    // This gives the box the width of the whole text on one line, 4 * 6, in place of the 13.
    lines.Layout(true);
    EXPECT_NEAR(lines.Box().width, 24, 1e-9);
}

TEST(Text, PlainLayoutPlacesGlyphsInABox) {
    PathData one;
    ASSERT_TRUE(Mono()->TextToPath(0, 0, "H", kSize, one));
    // The ink of an H drawn at the origin; its own offset inside the glyph is part of every
    // expectation below.
    const Rect h = InkOf(one);

    const struct {
        std::string_view text;
        TextLayoutOptions options;
        Rect reach;  // Where the first H stands, and how much further the others go.
    } kCases[] = {
        {"H中H", {true, HAlign::Right, VAlign::Bottom}, {28, 50 - kSize, 6, 0}},
        {"HHH", {true, HAlign::Spread}, {10, 20, 24, 0}},
        {"H", {true, HAlign::Spread, VAlign::Middle}, {22, 35 - kSize / 2, 0, 0}},
        {"H\nHH", {false, HAlign::Centre}, {19, 20, 6, kSize}},
    };
    // The box runs from 10 to 40 across and 20 to 50 down. Spread puts the first H at 10 and the
    // last at 40 - 6 = 34, which is 24 further; a single H is centred instead, at 10 + (30 - 6) /
    // 2 = 22.
    for (const auto& [text, options, reach] : kCases) {
        SCOPED_TRACE(text);
        PathData path;
        ASSERT_TRUE(Mono()->LayoutText(options, {10, 20, 30, 30}, text, kSize, path));
        ExpectNear(InkOf(path),
                   {h.x + reach.x, h.y + reach.y, h.width + reach.width, h.height + reach.height}, 0.02);
    }
}

// Bar and glyphs are filled as one path. Under cairo's default winding rule, a bar running against
// the direction of the outlines would cancel out where they overlap and leave holes.
TEST(Text, StrikeOutIsSolidWhereItCrossesGlyphs) {
    for (const char* family : {"思源黑体", "Arial"}) {
        PathTextSingleLine text(test::Fonts().GetFont(family));
        text.Setup("HHH", {.strikeOut = true, .size = 100});
        auto picture = platform::Bitmap::Create(100, 100).value();
        Painter painter = Painter::Over(picture).value();
        painter.AddPath(text.Path());
        cairo_fill(painter.Context());
        // At size 100 the bar covers rows 50 to 53, so row 51 lies wholly inside it.
        EXPECT_EQ(std::ranges::count(picture.Row(51), platform::kBlack), 100) << family;
    }
}

TEST(Text, DecodesUtf8Leniently) {
    // The sv suffix carries the text past the zero character, which then has to end the decoding.
    EXPECT_EQ(UTF8ToUnicode("Aé中😀\0ignored"sv), U"Aé中😀");
    // Overlong and very large forms are accepted: C1 81 gives 1 * 64 + 1 = 0x41, and FD with five
    // BF bytes gives 31 one bits.
    EXPECT_EQ(UTF8ToUnicode("\xC1\x81\xFD\xBF\xBF\xBF\xBF\xBF"), (std::u32string{'A', 0x7FFFFFFF}));
    // One bad sequence empties the whole result, including the good "a" before it.
    for (const char* malformed : {"a\x80", "a\xC3", "\xC3\x41", "\xFE\x80\x80\x80\x80\x80\x80"}) {
        EXPECT_EQ(UTF8ToUnicode(malformed), U"");
    }
}

// Also the picture to look at after a change to fonts or layout.
TEST(Text, MixedScriptsStayInsideTheirBoxInEveryStyle) {
    constexpr Size kBox{420, 80};
    constexpr std::string_view kShort = "标签 Label 骨 123";
    constexpr std::string_view kLong = "上海市浦东新区世纪大道 100 号, Century Avenue, Pudong 200120";
    const std::pair<std::string_view, TextFormat> kSamples[] = {
        {kShort, {}},
        {kShort, {.bold = true}},
        {kShort, {.italic = true}},
        {kShort, {.underline = true, .strikeOut = true, .spacing = 6}},
        {kShort, {.horizontal = HAlign::Centre}},
        {kShort, {.horizontal = HAlign::Right}},
        {kLong, {.autoScale = true}},
        {kLong, {}},
        {kLong, {.horizontal = HAlign::Centre, .vertical = VAlign::Middle}},
        {kLong, {.horizontal = HAlign::Right, .vertical = VAlign::Bottom}},
    };
    // Room for ten samples in two columns and five rows: 2 * 430 + 10 by 5 * 90 + 10.
    auto picture = platform::Bitmap::Create(870, 460).value();
    picture.Fill(platform::kWhite);
    Painter painter = Painter::Over(picture).value();
    int index = 0;
    for (auto [sample, format] : kSamples) {
        format.autoSize = false;
        format.size = 32;
        format.box = kBox;
        PathTextSingleLine single(test::Fonts().GetFont(""));
        PathTextMultiLine multi(test::Fonts().GetFont(""));
        // Only the long text that is not scaled needs several lines. The cast gives both branches
        // the type PathText&, so neither object is copied.
        PathText& text = sample == kLong && !format.autoScale ? static_cast<PathText&>(multi) : single;
        text.Setup(sample, format);

        const Rect ink = InkOf(text.Path());
        // The least width catches a text whose glyphs were not found, which would pass the other
        // checks.
        EXPECT_TRUE(ink.width > 100 && ink.x >= 0 && ink.x + ink.width <= kBox.width) << index;
        EXPECT_TRUE(ink.y >= 0 && ink.y + ink.height <= text.Box().height + 0.01) << index;

        // Sample 3, for example, goes to column 1 and row 1, at 440, 100.
        const Point at{10 + index % 2 * (kBox.width + 10), 10 + index / 2 * (kBox.height + 10)};
        PathData path = text.Path();
        path.Translate(at.x, at.y);
        painter.AddPath(path);
        // Filling also clears cairo's current path, so the frame below is stroked alone.
        cairo_fill(painter.Context());
        painter.Rectangle(at.x, at.y, text.Box().width, text.Box().height);
        painter.SetLineWidth(0.3);
        cairo_stroke(painter.Context());
        ++index;
    }
    test::KeepPicture(picture, "text-styles");
}

}  // namespace
}  // namespace PathLib
