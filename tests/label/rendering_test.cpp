/*
 * Draws labels as sheets and thumbnails and judges them by their pixels. Most expectations are
 * built from a second drawing: a sheet is put together from single cells, and a bound element is
 * compared with an unbound one that has the expected text. Elsewhere single pixels are sampled at
 * places where the colour is known. The last test reads the drawn codes back with a scanner.
 */
#include <future>
#include <set>

#include "paths/strings/base64.h"
#include "tests/label/opened_label.h"
#include "tests/support/files.h"
#include "tests/support/scanner.h"

namespace test {
namespace {

using platform::Bitmap;
using platform::kBlack;
using platform::kWhite;
using platform::Pixel;

TEST(Sheet, RefusesWhatItCannotPrint) {
    OpenedLabel empty(SmallPaper(""));
    EXPECT_FALSE(empty.ComposeSheet(false, "{}", false));
    EXPECT_EQ(empty.m_errorCode, -1);
    EXPECT_EQ(empty.m_errorText, u"没有打印元素");

    OpenedLabel label(ShippingLabel());
    // Besides values of the wrong kind there is an array that breaks off after a good record and a
    // text with two objects, so the data is refused as a whole and not used up to the fault.
    for (const char* data : {"12", R"("text")", "junk", R"([{"a": 1}, {"a":)", "{} {}"}) {
        EXPECT_FALSE(label.ComposeSheet(false, data, false)) << data;
        EXPECT_EQ(label.m_errorCode, -2);
        EXPECT_EQ(label.m_errorText, u"打印数据必须的JSON对象或JSON对象数组");
    }
    // No data is not an error. It gives a sheet without any ink, for which InkBounds returns an
    // empty rectangle.
    for (const char* data : {"", "null", "[]"})
        EXPECT_EQ(InkBounds(label.Sheet(data)), vorlen::Rect{}) << data;
    // A successful call clears the code and text that the failures above left behind.
    EXPECT_EQ(label.m_errorCode, 0);
    EXPECT_EQ(label.m_errorText, u"");
}

// Unbound texts are copied from cell to cell, which must not show, whatever lies under them.
TEST(Sheet, FillsItsCellsRowByRowAndClipsEach) {
    // Several elements reach over the label's edge and would spill into the next cell if it were
    // not clipped. The bound code lies between unbound texts, so the order of drawing has to
    // survive the copying of cells.
    Json::Value paper = SmallPaper(R"(
        {"type": 3, "x": -50, "y": 190, "width": 300, "height": 300, "thickness": 0, "fill": 15790320},
        {"type": 7, "x": -9, "y": -9, "width": 1, "height": 1, "autoSize": true, "fontSize": 40, "text": "Over both edges"},
        {"type": 8, "x": 20, "y": 40, "width": 25, "height": 99, "autoSize": false, "fontSize": 40, "text": "WWW", "orient": 9},
        {"type": 10, "x": 50, "y": 50, "width": 1, "height": 1, "codeType": "QR Code", "pixelWidth": 4,
         "pixelHeight": 4, "text": "own", "dataSource": "n"},
        {"type": 7, "x": 80, "y": 60, "width": 1, "height": 1, "autoSize": true, "fontSize": 40, "text": "On top"})");
    const std::string records[] = {"{}", R"({"n": 2})", "{}"};
    // This label is made before the paper gets its rows and margins, so its sheet is exactly one
    // cell.
    OpenedLabel single(paper);
    paper =
        JsonOf(With(platform::StyledJson(paper), R"({"row": 2, "column": 2, "left": 7, "top": 5, "right": 3,
                                                         "bottom": 2, "colspacing": 10, "rowspacing": 20})"));

    // 7 + 200 + 10 + 200 + 3 = 420 across and 5 + 200 + 20 + 200 + 2 = 427 down.
    Bitmap expected = Bitmap::Create(420, 427).value();
    expected.Fill(kWhite);
    for (int i = 0; i < 3; ++i) {
        // The added second record has no cell to go to and must be dropped without a trace.
        const Bitmap cell = single.Sheet("[" + records[i] + R"(, {"n": "no room"}])");
        // Cells are 210 apart across and 220 down, so record 2 starts at x = 7 and y = 225. The
        // fourth cell stays white, as no record is left for it.
        for (int y = 0; y < 200; ++y)
            std::ranges::copy(cell.Row(y), &expected.Row(5 + i / 2 * 220 + y)[7 + i % 2 * 210]);
    }
    EXPECT_TRUE(SamePixels(
        OpenedLabel(paper).Sheet("[" + records[0] + "," + records[1] + "," + records[2] + "]"), expected));
}

// A bound element must look just like an unbound one that has the expected text as its own.
TEST(Binding, ShowsTheFieldTheOwnTextOrNothing) {
    // `binding` holds changes to the element. `shown` is the text expected when own texts are not
    // printed as defaults, and `withDefault` when they are.
    struct Case {
        const char* binding;
        const char* record;
        const char* shown;
        const char* withDefault;
    };
    // An empty field counts as missing, so the default steps in. The format "{0}" yields an empty
    // text even without the field, and that is final, while "{x}" falls back to the default. An
    // empty dataSource means unbound, so the own text shows either way.
    const Case cases[] = {
        {"{}", R"({"n": 12})", "12", "12"},
        {"{}", "{}", "", "OWN"},
        {"{}", R"({"n": ""})", "", "OWN"},
        {R"({"format": "No.{0}"})", R"({"n": 7})", "No.7", "No.7"},
        {R"({"format": "{0}"})", "{}", "", ""},
        {R"({"format": "{x}"})", R"({"n": 7})", "", "OWN"},
        {R"({"format": "function format(r) return r.n * 2 end", "formatType": 1})", R"({"n": 7})", "14",
         "14"},
        {R"({"format": "A{0}", "dataSource": ""})", R"({"n": 7})", "OWN", "OWN"},
    };
    for (const char* kind : {R"({"type": 7})", R"({"type": 8})", R"({"type": 9, "codeType": "Code 128"})",
                             R"({"type": 10, "codeType": "Data Matrix"})"}) {
        const std::string element = With(R"({"x": 20, "y": 20, "width": 160, "height": 60, "autoSize": false,
            "fontSize": 30, "pixelWidth": 1, "pixelHeight": 9, "text": "OWN", "dataSource": "n"})",
                                         kind);
        // An unbound element with an empty text would be skipped on loading, so the look of
        // "nothing" comes from the bound element without data.
        const auto showing = [&](const std::string& text) {
            const std::string unbound = With(element, R"({"dataSource": null, "text": ")" + text + "\"}");
            return text.empty() ? OpenedLabel(SmallPaper(element)).Sheet("")
                                : OpenedLabel(SmallPaper(unbound)).Sheet();
        };
        // The comparisons below prove something only if different texts give different pixels for
        // this kind of element.
        EXPECT_FALSE(SamePixels(showing("OWN"), showing("12"))) << kind;
        for (const auto& [binding, record, shown, withDefault] : cases) {
            OpenedLabel label(SmallPaper(With(element, binding)));
            EXPECT_TRUE(SamePixels(label.Sheet(record), showing(shown))) << kind << binding << record;
            EXPECT_TRUE(SamePixels(label.Sheet(record, true), showing(withDefault)))
                << kind << binding << record;
        }
    }
}

TEST(Binding, PicturesComeFromTheFieldOrTheArchive) {
    // At level 100 the dark red turns black and the light blue turns white, so the two pictures
    // can be told apart in a single colour too.
    constexpr Pixel kDarkRed = 0xFF800000, kLightBlue = 0xFFC0C0FF;
    const auto plain = [](Pixel pixel) { return MakePng(4, std::vector(16, pixel)); };
    const std::string image = R"({"type": 6, "x": 0, "y": 0, "width": 200, "height": 200, "src": 1,
                                  "threshValue": 100, "dataSource": "p"})";
    Json::Value record;
    record["p"] = Base64Encode(plain(kLightBlue));
    const std::string data = platform::StyledJson(record);
    const auto centre = [](const Bitmap& bitmap) { return bitmap.Row(100)[100]; };

    OpenedLabel label(SmallPaper(image), {plain(kDarkRed)});
    // A picture in the record wins over the archive's. Junk leaves the place white when defaults
    // are off, and an empty field gives way to the archive's picture when they are on.
    EXPECT_EQ(centre(label.Sheet(data)), kLightBlue);
    EXPECT_EQ(centre(label.Sheet(R"({"p": "junk"})")), kWhite);
    EXPECT_EQ(centre(label.Sheet(R"({"p": ""})", true)), kDarkRed);
    EXPECT_EQ(centre(label.Sheet(data, true, true)), kWhite);
    EXPECT_EQ(centre(label.Sheet("{}", true, true)), kBlack);

    OpenedLabel singleColor(SmallPaper(With(image, R"({"singleColor": true})")), {plain(kDarkRed)});
    // The element's singleColor applies to the sheet but not to the thumbnail, which keeps the
    // dark red.
    EXPECT_EQ(centre(singleColor.RenderBitmap(true, true, "").value()), kDarkRed);
    EXPECT_EQ(centre(singleColor.Sheet("{}", true)), kBlack);
}

// Elements that share a picture each show it at their own level, in any order of drawing, and the label's
// picture itself stays in colour.
TEST(Binding, EachElementThresholdsASharedPictureAtItsOwnLevel) {
    constexpr Pixel kDark = 0xFF606060, kLight = 0xFFC0C0C0;  // Grey levels 96 and 192.
    std::vector<Pixel> halves;
    // The left 20 columns are dark and the right 20 light, in 20 equal rows.
    for (int i = 0; i < 40 * 20; ++i) halves.push_back(i % 40 < 20 ? kDark : kLight);
    const std::string image = R"({"type": 6, "x": 0, "width": 40, "height": 20, "src": 1})";
    // Level 100 separates the two greys, whereas 200 lies above both and makes them black. The
    // third element sets neither flag nor level, so it turns black and white only on a monochrome
    // sheet.
    OpenedLabel label(SmallPaper(With(image, R"({"y": 0, "singleColor": true, "threshValue": 100})") + "," +
                                 With(image, R"({"y": 50, "singleColor": true, "threshValue": 200})") + "," +
                                 With(image, R"({"y": 100})")),
                      {MakePng(40, halves)});

    const Bitmap colour = label.Sheet();
    const Bitmap monochrome = label.Sheet("{}", false, true);
    const Bitmap thumbnail = label.RenderBitmap(true, false, "").value();
    const struct {
        const char* name;
        const Bitmap& drawn;
        std::pair<Pixel, Pixel> halves[3];  // Of each element, from the top.
    } kCases[] = {
        {"colour", colour, {{kBlack, kWhite}, {kBlack, kBlack}, {kDark, kLight}}},
        {"monochrome", monochrome, {{kBlack, kWhite}, {kBlack, kBlack}, {kBlack, kWhite}}},
        {"thumbnail", thumbnail, {{kDark, kLight}, {kDark, kLight}, {kDark, kLight}}},
    };
    for (const auto& c : kCases) {
        for (int i = 0; i < 3; ++i) {
            // The elements start at 0, 50 and 100 and are 20 high, so this is the middle row of
            // each; columns 10 and 30 are the middles of the halves.
            const auto row = c.drawn.Row(50 * i + 10);
            EXPECT_EQ(std::pair(row[10], row[30]), c.halves[i]) << c.name << ", element " << i;
        }
    }
    // Drawing in colour once more shows that the monochrome sheet and the thumbnail changed
    // nothing in the label.
    EXPECT_TRUE(SamePixels(label.Sheet(), colour));
}

TEST(Thumbnail, ShowsThePaperAndOnRequestWhatIsNotPrinted) {
    Json::Value paper =
        SmallPaper(R"({"type": 7, "x": 50, "y": 50, "width": 99, "height": 99, "autoSize": true,
                                       "fontSize": 9, "fill": 255, "text": "x", "dataSource": "n", "noprint": true})");
    paper["color"] = 0xFF0000;
    paper["corner"] = 40;
    paper["row"] = 2;
    OpenedLabel label(paper);
    // The thumbnail shows one label, so its height stays 200 despite the two rows. The pixel at
    // (3, 3) is outside the rounded corner and grey, the paper's 0xFF0000 comes out as blue, and
    // the right edge has a black outline.
    const Bitmap bare = label.RenderBitmap(false, true, "").value();
    EXPECT_EQ(bare.Height(), 200);
    EXPECT_EQ(bare.Row(3)[3], 0xFFC0C0C0);
    EXPECT_EQ(bare.Row(100)[100], 0xFF0000FF);
    EXPECT_EQ(bare.Row(100)[199], kBlack);

    // Data that is not JSON does no harm here, and the element shows its own text on its red fill.
    // An array supplies no record, so without defaults nothing is added to the bare paper. An
    // empty field hides the element, although defaults are on.
    EXPECT_EQ(label.RenderBitmap(true, true, "not JSON")->Row(100)[100], 0xFFFF0000);
    EXPECT_TRUE(SamePixels(*label.RenderBitmap(true, false, R"([{"n": 1}])"), bare));
    EXPECT_TRUE(SamePixels(*label.RenderBitmap(true, true, R"({"n": ""})"), bare));
}

TEST(Sheet, ShippingLabelsScanWhenDrawnOnSeveralThreads) {
    const auto draw = [](int number) {
        return OpenedLabel(ShippingLabel()).Sheet(platform::StyledJson(ShippingRecord(number)));
    };
    std::vector<std::future<Bitmap>> sheets;
    // std::launch::async starts the tasks on threads of their own; without it they could be put
    // off until get() and run one after another.
    for (int number = 0; number < 4; ++number) sheets.push_back(std::async(std::launch::async, draw, number));
    for (int number = 0; number < 4; ++number) {
        const Bitmap sheet = sheets[number].get();
        KeepPicture(sheet, "shipping");
        // The same record is drawn again on the test's own thread, so any mixing between the
        // labels drawn at once would show as a difference.
        EXPECT_TRUE(SamePixels(sheet, draw(number)));
        const Json::Value record = ShippingRecord(number);
        std::set<std::string> texts;
        // The set ignores the order in which the scanner finds the symbols, and a text that should
        // not be there still fails the comparison.
        for (const ScannedSymbol& symbol : Scan(sheet)) texts.insert(symbol.text);
        EXPECT_EQ(texts, (std::set{record["tracking"].asString(), record["link"].asString()}));
    }
}

}  // namespace
}  // namespace test
