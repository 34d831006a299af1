// Stored labels rely on where their elements land. Every expected value here is worked out by hand.

#include <set>

#include "label/elements/text.h"
#include "tests/label/opened_label.h"
#include "tests/support/files.h"
#include "tests/support/scanner.h"

namespace test {
namespace {

using platform::Bitmap;
using platform::kBlack;
using platform::kWhite;
using platform::Pixel;
using vorlen::Rect;

constexpr Pixel kRed = 0xFFFF0000;
// Elements give their colours with red in the lowest byte, the reverse of a Pixel: 255 is this
// red, 16711680 (0xFF0000) is blue, and 65535 comes out as 0xFFFFFF00, yellow.
constexpr Pixel kBlue = 0xFF0000FF;

// The keys of every kind at once, in a box of 60 x 30 at (50, 40).
constexpr std::string_view kElement = R"({
    "x": 50, "y": 40, "width": 60, "height": 30, "thickness": 0, "fill": 0, "limit": 1, "src": 1,
    "row": 2, "column": 2, "rows": [10, 20], "columns": [25, 35],
    "data": {"width": 30.0, "height": 10.0, "points": [{"type": 5, "x": 0.0, "y": 0.0, "width": 30.0, "height": 10.0}]},
    "autoSize": false, "fontSize": 20, "font": "Arial", "text": "12",
    "codeType": "QR Code", "pixelWidth": 3, "pixelHeight": 3})";

// Lays the changes over the common element and draws the result alone on a small paper, with a
// black picture of four pixels for the kind that shows one.
Bitmap Drawn(std::string_view changes, bool monochrome = false) {
    return OpenedLabel(SmallPaper(With(kElement, changes)), {MakePng(2, {kBlack, kBlack, kBlack, kBlack})})
        .Sheet("{}", false, monochrome);
}

// The lengths of the black and the other stretches of a row, from its first black pixel to its last.
std::vector<int> Runs(const Bitmap& bitmap, int y) {
    std::vector<int> runs;
    for (const Pixel pixel : bitmap.Row(y)) {
        // An even count means that the next stretch to begin is black, an odd one that it is not.
        // White before the first black pixel therefore starts nothing. For white, black, black,
        // white, black, white, white the list grows to 2, 1, 1, 2.
        if ((pixel == kBlack) == (runs.size() % 2 == 0)) runs.push_back(0);
        if (!runs.empty()) ++runs.back();
    }
    // An even count at the end means that the last stretch is not black, so it is dropped: the
    // example above leaves 2, 1, 1.
    if (!runs.empty() && runs.size() % 2 == 0) runs.pop_back();
    return runs;
}

// The frame and the points in it are each moved by half a pixel, so most ink starts at (49, 39).
TEST(Geometry, EachKindCoversItsPixels) {
    // Right and bottom are exclusive. A frame straddles the edge of its box: with thickness 4,
    // type 3 grows by two pixels on each side, from 49..109 to 47..111. An orient of 450 counts as
    // 90 and turns the box about its top left corner, so 60 x 30 becomes 30 x 60 to the left of x
    // = 50. An orient of -90 turns nothing, and noprint hides an element when it is true but not
    // when it is 1.
    const std::pair<const char*, Rect> cases[] = {
        {R"({"type": 1, "x1": 10, "y1": 50, "x2": 30, "y2": 50, "thickness": 1})", {9, 49, 30, 50}},
        {R"({"type": 2})", {49, 39, 109, 70}},
        {R"({"type": 2, "thickness": 8})", {45, 37, 113, 72}},
        {R"({"type": 3})", {49, 39, 109, 69}},
        {R"({"type": 3, "thickness": 4, "corner": 8, "fill": -1})", {47, 37, 111, 71}},
        {R"({"type": 3, "orient": 450})", {20, 39, 50, 99}},
        {R"({"type": 3, "orient": -90, "noprint": 1})", {49, 39, 109, 69}},
        {R"({"type": 3, "noprint": true})", {}},
        {R"({"type": 3, "height": 0, "thickness": 4})", {}},
        {R"({"type": 4})", {49, 39, 109, 69}},
        {R"({"type": 13})", {49, 39, 109, 69}},
        {R"({"type": 5, "width": 5, "thickness": 2, "fill": -1})", {48, 38, 110, 70}},
        {R"({"type": 6, "width": 2, "height": 2})", {49, 39, 52, 42}},
        {R"({"type": 11})", {48, 38, 109, 68}},
        {R"({"type": 7, "inverse": true, "inverseBounds": true})", {49, 39, 109, 69}},
        {R"({"type": 7, "autoSize": true})", {49, 39, 109, 69}},
        {R"({"type": 7, "text": "A text far too long for its box"})", {49, 39, 109, 59}},
        {R"({"type": 8, "text": "A text far too long for its box", "fontSize": 25})", {49, 39, 109, 69}},
        {R"({"type": 8, "alignHov": 2, "alignVer": 2, "inverseBounds": true})", {89, 49, 109, 69}},
        {R"({"type": 9, "codeType": "Code 128", "pixelWidth": 2, "pixelHeight": 50})", {49, 39, 141, 89}},
        {R"({"type": 9, "codeType": "Code 128", "fixed": true})", {49, 38, 110, 69}},
        {R"({"type": 9, "codeType": "Code 39", "text": "A", "pixelWidth": 2, "wideRaito": 3})",
         {49, 39, 143, 57}},
        {R"({"type": 9, "codeType": "Codabar", "text": "1", "pixelWidth": 1, "wideRaito": 3, "curstomFont": true})",
         {49, 39, 80, 59}},
        {R"({"type": 9, "codeType": "EAN 13"})", {}},
        {R"({"type": 10, "version": 2})", {49, 39, 112, 102}},
        {R"({"type": 10, "version": 2, "correctLevel": 0, "pixelHeight": 2})", {49, 39, 124, 89}},
        {R"({"type": 10, "x": 100, "y": 100, "orient": 180})", {37, 37, 100, 100}},
    };
    // The widths of the codes follow from their modules. Code 128 packs "12" into one symbol: 11 +
    // 11 + 11 + 13 = 46 modules of 2 pixels, from 49 to 141. In Code 39, "A" and its two asterisks
    // take 15 modules each at a ratio of 3, plus two gaps: 47 modules, 94 pixels. The QR codes are
    // 21 modules wide, or 25 once correctLevel is given along with the version.
    for (const auto& [changes, ink] : cases) EXPECT_EQ(InkBounds(Drawn(changes)), ink) << changes;
}

TEST(Geometry, ShapesAndColours) {
    // One pixel to look at, with the colour expected there in each of the two ways of drawing.
    struct Case {
        const char* changes;
        int x, y;
        Pixel inColour, inMonochrome;
    };
    // Monochrome treats colours by their role. The fill of type 3 goes by brightness, with 0x7F
    // turning black and 0x80 white. Lines and glyphs turn black even in yellow, while the
    // backgrounds of tables and texts turn white even in blue or red. An inverse text swaps the
    // two roles. The text turned by 45 degrees is cut at its box: (83, 84) lies about 54 pixels
    // along the turned line, inside the width of 60, and (91, 92) about 66, outside it.
    const Case cases[] = {
        {R"({"type": 3, "fill": 255})", 49, 39, kRed, kBlack},
        {R"({"type": 3, "fill": 8355711})", 60, 50, 0xFF7F7F7F, kBlack},
        {R"({"type": 3, "fill": 8421504})", 60, 50, 0xFF808080, kWhite},
        {R"({"type": 3, "thickness": 2, "color": 65535})", 49, 50, 0xFFFFFF00, kBlack},
        {R"({"type": 3, "corner": 10})", 50, 40, kWhite, kWhite},
        {R"({"type": 4})", 55, 65, kWhite, kWhite},
        {R"({"type": 13})", 50, 45, kWhite, kWhite},
        {R"({"type": 13, "limit": 3})", 50, 45, kBlack, kBlack},
        {R"({"type": 5, "fill": 16711680})", 60, 45, kBlue, kWhite},
        {R"({"type": 11, "color": 65535})", 60, 50, 0xFFFFFF00, kBlack},
        {R"({"type": 7, "text": "  ", "fill": 255})", 50, 45, kRed, kWhite},
        {R"({"type": 7, "text": "  ", "color": 255, "inverse": true})", 50, 45, kRed, kBlack},
        {R"({"type": 7, "text": "█", "color": 255})", 55, 50, kRed, kBlack},
        {R"({"type": 7, "text": "█████████", "color": 255, "fill": -1, "orient": 45})", 83, 84, kRed, kBlack},
        {R"({"type": 7, "text": "█████████", "color": 255, "fill": -1, "orient": 45})", 91, 92, kWhite,
         kWhite},
        {R"({"type": 7, "text": "█", "fill": 16711680, "inverse": true})", 55, 50, kBlue, kWhite},
        {R"({"type": 7, "text": "█", "fill": -1, "inverse": true})", 55, 50, kWhite, kWhite},
    };
    for (const auto& [changes, x, y, inColour, inMonochrome] : cases) {
        EXPECT_EQ(Drawn(changes).Row(y)[x], inColour) << changes;
        EXPECT_EQ(Drawn(changes, true).Row(y)[x], inMonochrome) << changes;
    }
}

TEST(Geometry, LineStyles) {
    // Ink and gaps alternate, starting with ink, and fill a line of 60 pixels. Styles 2 and 4 add
    // up to 58, because they end in a gap of 2 that Runs drops. The pattern of style 1 has five
    // lengths, an odd number, so ink and gaps swap when it repeats: its first 12 is ink and its
    // second 12 a gap.
    const std::vector<int> runs[] = {{60},
                                     {12, 4, 4, 4, 4, 12, 4, 4, 4, 4, 4},
                                     std::vector(29, 2),
                                     {6, 4, 2, 4, 6, 4, 2, 4, 6, 4, 2, 4, 6, 4, 2},
                                     {6, 2, 2, 2, 2, 2, 6, 2, 2, 2, 2, 2, 6, 2, 2, 2, 2, 2, 6, 2, 2}};
    for (int style = 0; style <= 4; ++style) {
        const Bitmap table =
            Drawn(R"({"type": 5, "fill": -1, "row": 1, "rows": [0], "thickness": 2, "style": )" +
                  std::to_string(style) + "}");
        // Row 38 is the upper of the two pixel rows that the table's top line covers at this
        // thickness.
        EXPECT_EQ(Runs(table, 38), runs[style]) << style;
    }
}

TEST(Geometry, GridRulesItsRowsAndClipsItsCells) {
    Json::Value paper = MakePaper(500, 200, kDotPerUnit, R"([{"type": 14, "x": 11, "y": 11, "width": 401,
        "rowHeight": 20, "rowType": 1, "rowCount": 5, "borderWidth": 2, "fontSize": 16, "font": "Arial",
        "textColor": 255, "dataSource": "rows"}])");
    Json::Value& grid = paper["elements"][0];
    // The second column has its weight as a string and is left out. The other three share the
    // width as 1 : 1 : 2. The first has a fixed value, much too long for its cell, and the last
    // puts a space before its value.
    grid["detail"] = R"([{"Name": "", "Value": "████████████████", "DataSource": "", "Align": 0, "Weight": 1},
                         {"Name": "skipped", "Value": "", "DataSource": "", "Align": 0, "Weight": "1"},
                         {"Name": "█", "Value": "", "DataSource": "n", "Align": 2, "Weight": 1},
                         {"Name": "", "Value": "", "DataSource": "n", "Align": 0, "Weight": 2,
                          "Format": " {0}", "FormatType": 0}])";
    const std::string data = R"({"rows": [{"n": "█"}, {}, {}]})";
    const Bitmap sheet = OpenedLabel(paper).Sheet(data);
    // A header and three records make four rows of 20 plus a closing border of 2, from 9 to 91.
    // The runs below add up to the full width of 403: four borders of 2 and cells of 98, 98 and
    // 199.
    EXPECT_EQ(InkBounds(sheet), (Rect{9, 9, 412, 91}));
    EXPECT_EQ(Runs(sheet, 12), (std::vector{2, 98, 2, 98, 2, 199, 2}));

    const auto letters = [](const Bitmap& bitmap, int y, std::initializer_list<int> columns) {
        std::string found;
        for (const int x : columns) found += bitmap.Row(y)[x] == kRed ? '#' : '.';
        return found;
    };
    // In the header, the one title stands in the middle of its column, at 160, although the
    // column's values are aligned to the right.
    EXPECT_EQ(letters(sheet, 22, {55, 160, 203, 220}), ".#..");
    // The first record: the long value reaches the border at 109 but not the next cell at 112, the
    // second column has its block at the right end, and the space in the format keeps 213 free
    // while 220 is inked.
    EXPECT_EQ(letters(sheet, 42, {109, 112, 160, 203, 213, 220}), "#..#.#");
    // The third record is empty, so just the fixed value remains.
    EXPECT_EQ(letters(sheet, 82, {55, 160, 203, 220}), "#...");
    // Rows that are an object and not an array count as no records, which leaves the header: 9 +
    // 20 + 2 = 31.
    EXPECT_EQ(InkBounds(OpenedLabel(paper).Sheet(R"({"rows": {"n": 1}})")).bottom, 31);

    // With this type the height comes from rowCount and not from the data: a header and five rows
    // end at 9 + 6 * 20 + 2 = 131. Rows without a record stay blank, even in the column with the
    // fixed value.
    grid["rowType"] = 0;
    const Bitmap fixedRows = OpenedLabel(paper).Sheet(data);
    EXPECT_EQ(InkBounds(fixedRows).bottom, 131);
    EXPECT_EQ(letters(fixedRows, 82, {55}) + letters(fixedRows, 102, {55}), "#.");
}

TEST(Geometry, TextBitmapIsTheTextAloneAndUpright) {
    const OpenedLabel label(SmallPaper(
        With(kElement,
             R"({"type": 7, "text": "██", "autoSize": true, "orient": 90, "color": 255, "inverse": true})")));
    // The cast to a reference throws if the element is of another class, so a wrong kind fails the
    // test here.
    const auto bitmap = dynamic_cast<const vorlen::KLabel&>(*label.Elements().at(0)).RenderTextBitmap();
    ASSERT_TRUE(bitmap);
    // The line is 20 pixels high, so an em is 20 / 1.149 = 17.4 pixels, and two blocks take 2 *
    // 0.708 * 17.4 = 24.6, rounded up.
    EXPECT_EQ(bitmap->Width(), 25);  // Two blocks of 0.708 em, in a font whose line is 1.149 em.
    EXPECT_EQ(bitmap->Height(), 20);
    // The element is red, inverse and turned by 90 degrees, and none of this may show: the glyphs
    // are black, and the bitmap is wider than it is high.
    EXPECT_EQ(bitmap->Row(10)[5], kBlack);
}

// Within the ink of the plain text, an inverse text is its negative, and a text in monochrome hides what lies
// under it, wherever the text is aligned.
TEST(Geometry, ATextsBackgroundStandsBehindItsGlyphs) {
    const std::string text = R"({"type": 7, "x": 20, "y": 80, "width": 160, "height": 40, "autoSize": false,
                                 "fontSize": 30, "text": "HEH"})";
    // What lies under the text is pasted in front of it in the list of elements, hence the comma
    // at its end. The exclusive or flips the three colours and keeps alpha. The black box in the
    // second mode would show between the glyphs if the text did not cover it.
    const struct {
        const char* name;
        const char* under;
        const char* changes;
        bool monochrome;
        Pixel (*expected)(Pixel plain);
    } kModes[] = {
        {"inverse", "", R"({"inverse": true})", false, [](Pixel plain) { return plain ^ 0xFFFFFF; }},
        {"monochrome",
         R"({"type": 3, "x": 0, "y": 0, "width": 200, "height": 200, "thickness": 0, "fill": 0},)", "{}",
         true, [](Pixel plain) { return plain; }},
    };
    for (const int align : {0, 1, 2}) {
        const std::string aligned = With(text, R"({"alignHov": )" + std::to_string(align) + "}");
        const Bitmap plain = OpenedLabel(SmallPaper(aligned)).Sheet();
        const InkBox glyphs = FindInk(plain);
        // With little or no ink, the loops below would compare next to nothing and pass.
        ASSERT_GT(glyphs.Width(), 30);
        for (const auto& mode : kModes) {
            const std::string name = "text_background_" + std::string(mode.name) + std::to_string(align);
            SCOPED_TRACE(name);
            const Bitmap drawn = OpenedLabel(SmallPaper(mode.under + With(aligned, mode.changes)))
                                     .Sheet("{}", false, mode.monochrome);
            KeepPicture(drawn, name);
            // Counting the wrong pixels gives one failure for each picture instead of one for each
            // pixel.
            int wrong = 0;
            for (int y = glyphs.top; y < glyphs.bottom; ++y) {
                for (int x = glyphs.left; x < glyphs.right; ++x)
                    wrong += drawn.Row(y)[x] != mode.expected(plain.Row(y)[x]);
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(Geometry, EveryElementInColourAndInMonochrome) {
    OpenedLabel label(EveryElementLabel(), {EveryElementPicture()});
    ASSERT_EQ(label.Elements().size(), 15);
    const std::string data = platform::StyledJson(EveryElementRecord());
    const Bitmap thumbnail = label.RenderBitmap(true, true, data).value();
    const Bitmap colour = label.Sheet(data, true, false);
    const Bitmap monochrome = label.Sheet(data, true, true);
    // The pictures are kept before the checks, so they are there to look at when one of these
    // fails.
    KeepPicture(thumbnail, "every_element_thumbnail");
    KeepPicture(colour, "every_element_colour");
    KeepPicture(monochrome, "every_element_monochrome");

    // A grey has three equal channels, so the lowest byte repeated must give the whole colour:
    // 0x7F * 0x010101 = 0x7F7F7F. Black and white pass too.
    const auto isGrey = [](Pixel pixel) { return (pixel & 0xFFFFFF) == (pixel & 0xFF) * 0x010101; };
    EXPECT_FALSE(std::ranges::all_of(colour.Pixels(), isGrey));
    EXPECT_TRUE(std::ranges::all_of(monochrome.Pixels(), isGrey));
    for (const Bitmap* sheet : {&colour, &monochrome}) {
        // Both sheets must cover the same area, so dropping the colours may not move or lose an
        // element at the edge.
        EXPECT_EQ(InkBounds(*sheet), (Rect{36, 27, 960, 970}));
        // A set, so the order in which symbols are found doesn't matter, and several with the same
        // text count once.
        std::set<std::string> texts;
        for (const ScannedSymbol& symbol : Scan(*sheet)) texts.insert(symbol.text);
        EXPECT_EQ(texts, (std::set<std::string>{"10AB1234", "ab1234"}));
    }
}

}  // namespace
}  // namespace test
