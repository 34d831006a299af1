/*
 * Checks where bars and captions are placed, by looking into the path of a drawn symbol. Bars
 * picks out the rectangles, and Contours the starting points of the glyphs, so ExpectCaptions can
 * lay out the expected texts itself and compare the two. The tests go through rounding, text
 * bands, padded digits and retail symbols, and end with the font's own glyphs and metrics.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "barcodes/font/barcode_font.h"
#include "tests/barcodes/read_back.h"
#include "tests/support/files.h"

namespace test {
namespace {

using namespace PathLib;

std::vector<Rect> Bars(const BarcodeResult& symbol) {
    std::vector<Rect> bars;
    for (const PathNode& node : symbol.path.Nodes()) {
        if (const auto* bar = node.As<PathNodeRect>()) bars.push_back(*bar);
    }
    return bars;
}

// Where each contour of the glyphs starts, which tells both the characters and their places.
std::vector<Point> Contours(const PathData& path) {
    std::vector<Point> starts;
    for (const PathNode& node : path.Nodes()) {
        if (const auto* move = node.As<PathNodeMoveTo>()) starts.push_back(move->to);
    }
    return starts;
}

struct Caption {
    std::string text;
    Rect box;
    HAlign alignment = HAlign::Spread;
};

// Captions must be listed in the order in which they are drawn, since the contours are compared in
// sequence. An empty list demands that the symbol has no glyphs.
void ExpectCaptions(const BarcodeResult& symbol, std::initializer_list<Caption> captions) {
    PathData expected;
    for (const auto& [text, box, alignment] : captions) {
        // The height of the box is also the size of the text.
        BarcodeFontLayoutText({.horizontal = alignment}, box, text, expected, box.height);
    }
    EXPECT_TRUE(Contours(symbol.path) == Contours(expected));
}

TEST(BarcodeLayout, WideElementsAreRoundedToWholePixels) {
    const BarcodeResult symbol = Linear("Code 39", "A", {.moduleWidth = 3, .wideRatio = 2.5});
    // Three characters, counting start and stop, have 6 narrow and 3 wide elements each, and 2
    // narrow gaps part them: 20 narrow ones of 3 pixels and 9 wide ones of 7.5, rounded to 8.
    EXPECT_EQ(symbol.width, 20 * 3 + 9 * 8);
    ASSERT_EQ(Bars(symbol).size(), 15U);
    // The start character opens with a narrow bar, a wide space, a narrow bar and a narrow space:
    // 3 + 8 + 3 + 3 = 17. The height is 9 modules of 3.
    EXPECT_EQ(Bars(symbol)[2], (Rect{17, 0, 8, 27}));
}

TEST(BarcodeLayout, TheTextTakesABandBelowOrAboveTheBars) {
    LinearOptions options{.moduleWidth = 2, .barHeight = 10, .textAlignment = 2, .showText = true};
    BarcodeResult symbol = Linear("Code 128", "：（01）23", options);
    // The bar height of 10 is raised to 9 modules of 2, which is 18, and the text takes another
    // 18.
    EXPECT_EQ(symbol.height, 36);
    EXPECT_EQ(Bars(symbol)[0], (Rect{0, 0, 2, 18}));
    ExpectCaptions(symbol, {{"(01)23", {0, 18, symbol.width, 18}, HAlign::Right}});

    options = {
        .barHeight = 50, .textAlignment = 0, .addCheckDigit = true, .showText = true, .textAbove = true};
    // Sizes from 7 to 20 are used as given; 6 and 21, just outside, fall back to 9.
    for (const auto& [size, height] : {std::pair{6, 9.0}, {7, 7.0}, {20, 20.0}, {21, 9.0}}) {
        options.textSize = size;
        symbol = Linear("Code 11", "123", options);
        EXPECT_EQ(Bars(symbol)[0], (Rect{0, height, 1, 50}));
        // The box needs no width, as text aligned left starts at its left edge. The added check
        // digit is not part of the caption.
        ExpectCaptions(symbol, {{"123", {0, 0, 0, height}, HAlign::Left}});
    }

    options.textAlignment = 5;
    symbol = Linear("Code 11", "123", options);
    // An unknown alignment leaves the text out but keeps its band: 50 + 9, the size still being 21
    // from the loop.
    EXPECT_EQ(symbol.height, 59);
    ExpectCaptions(symbol, {});
}

// Where a 0 pads the digits to pairs, or a check digit is added, the line still says what a scanner reads.
TEST(BarcodeLayout, InterleavedTwoOfFiveShowsWhatItHolds) {
    // The check digit counts towards the pairs: 123456 becomes seven digits with it and needs a 0,
    // while 12345 becomes six and needs none.
    for (const auto& [text, addCheck] : {std::pair{"1234567", false},
                                         {"123456", true},
                                         {"12345", true},
                                         {"123456", false},
                                         {"1234567", true}}) {
        SCOPED_TRACE(text);
        const BarcodeResult symbol =
            Linear("Interleaved 2 of 5", text,
                   {.moduleWidth = 2, .barHeight = 50, .addCheckDigit = addCheck, .showText = true});
        const std::string scanned = ReadBack(symbol, {"ITF"}).text;
        ASSERT_FALSE(scanned.empty());
        // The caption is compared with what was scanned, not with the text that was passed in.
        ExpectCaptions(symbol, {{scanned, {0, 50, symbol.width, 18}, HAlign::Centre}});
    }
}

TEST(BarcodeLayout, PostnetHasHalfBarsAndNoText) {
    const BarcodeResult symbol =
        Linear("Postnet", "1", {.moduleWidth = 3, .barHeight = 99, .showText = true});
    // The bar height of 99 is ignored in favour of 9 modules of 3. Seven bars and six spaces make
    // 13 modules, or 39 pixels.
    EXPECT_EQ((Size{symbol.width, symbol.height}), (Size{39, 27}));
    // A half bar stands on the same base line as the tall ones: 15 + 12 = 27.
    EXPECT_EQ(Bars(symbol)[1], (Rect{6, 15, 3, 12}));
    ExpectCaptions(symbol, {});
}

TEST(BarcodeLayout, RetailDigitsStandBetweenTheLongBars) {
    const auto expect = [](const char* name, const char* text, double width, int longModules,
                           std::initializer_list<Caption> captions) {
        SCOPED_TRACE(name);
        const BarcodeResult symbol = Linear(name, text, {.addCheckDigit = true, .showText = true});
        EXPECT_EQ((Size{symbol.width, symbol.height}), (Size{width, 14}));
        // Every dark module is a rectangle of its own, so this counts modules. UPC A has 6 in its
        // guards, 3 in the leading 1 and 4 in the closing 2, which makes 13.
        EXPECT_EQ(std::ranges::count(Bars(symbol), 9.0, &Rect::height), longModules);
        ExpectCaptions(symbol, captions);
    };
    expect("EAN 8", "1234567", 67, 6, {{"1234", {3, 4, 28, 9}}, {"5670", {36, 4, 28, 9}}});
    expect("EAN 13", "123456789012", 102, 6,
           {{"1", {0, 4, 7, 9}}, {"234567", {10, 4, 42, 9}}, {"890128", {56, 4, 42, 9}}});
    expect(
        "UPC A", "12345678901", 109, 13,
        {{"1", {0, 4, 7, 9}}, {"23456", {18, 4, 34, 9}}, {"78901", {57, 4, 34, 9}}, {"2", {102, 4, 7, 9}}});
    expect("UPC E", "0123456", 65, 5,
           {{"0", {0, 4, 7, 9}}, {"123456", {10, 4, 42, 9}}, {"5", {58, 4, 7, 9}}});

    // A wrong check digit is drawn as given.
    const BarcodeResult bare = Linear("EAN 13", "1234567890120", {.moduleWidth = 3, .barHeight = 50});
    // Without text the 7 modules for the first digit fall away, leaving 95 * 3 = 285. The right
    // check digit would be 8, as in the EAN 13 case above.
    EXPECT_EQ((Size{bare.width, bare.height}), (Size{285, 50}));
    EXPECT_EQ(Bars(bare)[0], (Rect{0, 0, 3, 50}));
    // The guard bars stay longer than the others even when no text stands between them.
    EXPECT_EQ(Bars(bare)[2].height, 50 - 14);
}

TEST(BarcodeFont, CoversPrintableAsciiWithinItsMetrics) {
    for (char32_t code = '!'; code <= '~'; ++code) {
        const Glyph glyph = BarcodeFontGlyph(code).value();
        ASSERT_FALSE(glyph.path.IsEmpty());
        for (const PathNode& node : glyph.path.Nodes()) {
            if (const auto* line = node.As<PathNodeLineTo>()) {
                // Only the ends of straight lines are tested. A glyph may reach up to 70 units
                // beyond its advance on either side.
                EXPECT_TRUE(line->to.y > 150 && line->to.y < 1270 && line->to.x > -70 &&
                            line->to.x < glyph.advance + 70)
                    << static_cast<char>(code);
            }
        }
    }
    // Code 127 lies past the printable range but has the same advance as a space.
    for (const auto& [code, advance] :
         {std::pair{' ', 296}, {'7', 586}, {'A', 704}, {'~', 742}, {127, 296}}) {
        EXPECT_EQ(BarcodeFontGlyph(code).value().advance, advance);
    }
    // Fails if either has a glyph, so both must be missing.
    EXPECT_FALSE(BarcodeFontGlyph('\n') || BarcodeFontGlyph(128));

    BarcodeResult specimen;
    BarcodeFontLayoutText({.singleLine = false}, {0, 0, 1180, 0}, ByteRange(32, 126), specimen.path, 80);
    platform::Bitmap paper = platform::Bitmap::Create(1200, 280).value();
    paper.Fill(platform::kWhite);
    Paint(paper, specimen, 10, 10);
    KeepPicture(paper, "barcode_font");
}

TEST(BarcodeFont, LeavesOutWhatItLacks) {
    PathData path;
    // A cut-off UTF-8 sequence fails the whole call. It must add nothing either, or the count of
    // contours below would exceed 2.
    EXPECT_FALSE(BarcodeFontTextToPath("1\xC3", 5, 7, path, 13.2));
    // Characters without a glyph, here é and the line break, are skipped and take up no width.
    EXPECT_TRUE(BarcodeFontTextToPath("1é\n1", 5, 7, path, 13.2));
    const Point start = Contours(BarcodeFontGlyph('1')->path).at(0);
    const std::vector<Point> starts = Contours(path);
    ASSERT_EQ(starts.size(), 2U);
    // At size 13.2 one font unit is 0.01, so the second 1 starts one advance of 586 units, or
    // 5.86, after the first.
    EXPECT_NEAR(starts[1].x, 5 + 5.86 + start.x / 100, 1e-9);
    EXPECT_NEAR(starts[1].y, 7 + start.y / 100, 1e-9);
}

}  // namespace
}  // namespace test
