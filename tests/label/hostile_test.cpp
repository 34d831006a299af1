// Labels come from outside: none may crash, hang or exhaust memory.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>

#include "label/limits.h"
#include "platform/base/thread_time.h"
#include "tests/label/opened_label.h"
#include "tests/support/costly_pictures.h"
#include "tests/support/zip_writer.h"

namespace test {
namespace {

// Sanitizers multiply both time and memory.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kCostsAreReal = false;
#else
// Where this is false, the bounds on time and memory are not applied, but what a case returns
// still counts.
constexpr bool kCostsAreReal = true;
#endif

// A case takes a few seconds at most, but a machine busy with other tests has made one take five times that.
// This leaves room for that, and stays below the time that a sheet is given, which a missing limit would use
// up.
constexpr double kMaxSeconds = 25;
// Linux reports peak memory in KiB, so this is 1 GiB.
constexpr long kMaxKibibytes = 1 << 20;

// Runs in a child process, whose processor time and peak memory are its own.
void ExpectBounded(const std::function<bool()>& holds) {
    // The cost is read after the case has run, so it includes any input that the case builds
    // inside its own function. _exit leaves without running exit handlers or static destructors.
    // The code is 0 if the case held and, where costs are real, both figures are below their
    // bounds.
    const auto run = [&] {
        const bool held = holds();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const double seconds = std::chrono::duration<double>(platform::ThreadTime()).count();
        std::fprintf(stderr, "held: %d, %.2f s, %ld MiB\n", held, seconds, usage.ru_maxrss >> 10);
        _exit(held && (!kCostsAreReal || (seconds < kMaxSeconds && usage.ru_maxrss < kMaxKibibytes)) ? 0 : 1);
    };
    // Death by a signal fails here too, since it is not an exit with code 0. The empty pattern
    // accepts whatever was written to stderr.
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

// The separator goes between copies only: three of "0" with "," give "0,0,0". A count of zero
// gives an empty string.
std::string Repeated(std::string_view text, std::size_t count, std::string_view separator = "") {
    std::string all;
    for (std::size_t i = 0; i < count; ++i) all.append(i > 0 ? separator : "").append(text);
    return all;
}

// The base for most elements here. With() replaces members by name, so a case that changes just
// the type keeps this place, size and thickness.
constexpr std::string_view kBox =
    R"({"type": 3, "x": 20, "y": 20, "width": 50, "height": 50, "thickness": 2})";

std::string Document(std::string_view paperChanges) {
    return R"({"version": 1, "paper": )" +
           With(platform::StyledJson(SmallPaper(std::string(kBox))), paperChanges) + "}";
}

TEST(Hostile, ArchivesGetALoadCode) {
    const std::string megabyte(1 << 20, ' ');
    const ZipFile manyPictures{"qzd.json", Document(R"({"images": 2147483647})")};
    std::vector<ZipFile> pictureBombs{manyPictures, {"image/00001.png", megabyte, 4000}};
    // Starting at 10 keeps the number at two digits, so the names have five digits like
    // image/00001.png. The loop adds 89 pictures.
    for (int i = 10; i < 99; ++i)
        pictureBombs.push_back({"image/000" + std::to_string(i) + ".png", megabyte, 64});

    // The third document has n = kMaxDocumentBytes / 3 - 1 copies of "[]", which with commas and
    // outer brackets take 3n + 1 bytes. That stays just below the limit, so its size alone is no
    // reason to refuse it. The last two cases expect 0, because a false picture count or oversized
    // pictures must not cost the user the label.
    const std::pair<std::vector<ZipFile>, int> cases[] = {
        {{{"qzd.json", megabyte, 4000}}, -103},
        {{{"qzd.json", "[", 1'000'000}}, -103},
        {{{"qzd.json", "[" + Repeated("[]", vorlen::kMaxDocumentBytes / 3 - 1, ",") + "]"}}, -103},
        {{manyPictures}, 0},
        {pictureBombs, 0},
    };
    for (const auto& hostile : cases) {
        SCOPED_TRACE(&hostile - cases);
        ExpectBounded(
            [&] { return vorlen::KDWContext(&Fonts()).LoadLabel(MakeZip(hostile.first)) == hostile.second; });
    }
}

// One picture has 25 million pixels, so 40 of them would have a billion. Two fit into the total
// and the other elements are dropped, while the label still loads. The box comes first and is
// subtracted from the count.
TEST(Hostile, PicturesBeyondTheTotalAreSkipped) {
    const platform::Bytes large = MakePng(5000, std::vector(5000 * 5000, platform::kBlack));
    std::string elements = std::string(kBox);
    for (int i = 1; i <= 40; ++i)
        elements += "," + With(kBox, R"({"type": 6, "src": )" + std::to_string(i) + "}");
    ExpectBounded([&] {
        const std::size_t pictures =
            OpenedLabel(SmallPaper(elements), std::vector(40, large)).Elements().size() - 1;
        return pictures == 2;
    });
}

// A picture that takes too long is skipped, and so are those that are too many to take their time each.
TEST(Hostile, PicturesThatTakeTooLongAreSkipped) {
    // The first case is a single picture that is too slow by itself. In the second, some of the 64
    // must be shown and some skipped, which proves that their times are added up; the exact number
    // depends on the machine and is left open.
    const struct {
        std::string picture;
        int count;
        bool (*expected)(std::size_t shown);
    } kCases[] = {
        {JpegOfEmptyScans(7000, 100), 1, [](std::size_t shown) { return shown == 0; }},
        {JpegOfEmptyScans(1000, 250), 64, [](std::size_t shown) { return shown > 0 && shown < 64; }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.count);
        std::string elements = std::string(kBox);
        for (int i = 1; i <= c.count; ++i)
            elements += "," + With(kBox, R"({"type": 6, "src": )" + std::to_string(i) + "}");
        ExpectBounded([&] {
            const OpenedLabel label(SmallPaper(elements), std::vector(c.count, platform::ToBytes(c.picture)));
            return c.expected(label.Elements().size() - 1);
        });
    }
}

TEST(Hostile, PicturesAtManyLevelsStayWithinTheirRoom) {
    const platform::Bytes large = MakePng(5000, std::vector(5000 * 5000, 0xFF808080));
    std::string elements = std::string(kBox);
    // The levels run from 140 down to 101, so 40 elements threshold the same picture differently.
    // A full-size result for each would come to a billion pixels.
    for (int level = 140; level > 100; --level) {
        elements += "," + With(kBox, R"({"type": 6, "src": 1, "width": 4, "height": 4, "singleColor": true,
                                         "threshValue": )" +
                                         std::to_string(level) + "}");
    }
    ExpectBounded([&] {
        // Grey 128 turns black at level 140 and white at 101. The last element has level 101 and
        // lies on top, so white means that drawing reached it. Without the pictures this pixel
        // would be part of the box's black border, which covers 20 and 21.
        const auto sheet = OpenedLabel(SmallPaper(elements), {large}).ComposeSheet(false, "{}", false);
        return sheet && sheet->Row(21)[21] == platform::kWhite;
    });
}

TEST(Hostile, OversizedPapersGiveNoBitmap) {
    // The flag tells whether a thumbnail is still possible when the sheet is not. It is true where
    // one label has a normal size and only the 100 x 100 cells or the margins make the sheet too
    // large. At 1 dpi the 200 units come to 200 / 2540 of a pixel, which rounds to none.
    const std::pair<const char*, bool> cases[] = {
        {R"({"width": 2147483647, "height": 2147483647, "dpi": 2147483647, "row": 100, "column": 100})",
         false},
        {R"({"width": 7158279, "dpi": 600})", false},  // The product is 104 in 32 bits.
        {R"({"width": 30000, "height": 30000})", false},
        {R"({"dpi": 1})", false},
        {R"({"row": 100, "column": 100, "corner": 2147483647})", true},
        {R"({"left": 2147483647, "right": 2147483647})", true},
    };
    for (const auto& hostile : cases) {
        SCOPED_TRACE(hostile.first);
        ExpectBounded([&] {
            // The label needs an element, even one without size, because an empty label would fail
            // with -1 before its dimensions mattered.
            const std::string paper = platform::StyledJson(
                SmallPaper(With(kBox, R"({"x": 0, "y": 0, "width": 0, "height": 0, "thickness": 0})")));
            OpenedLabel label(JsonOf(With(paper, hostile.first)));
            return !label.ComposeSheet(false, "{}", false) && label.m_errorCode == -3 &&
                   label.m_errorText == u"创建位图失败" &&
                   label.RenderBitmap(true, true, "").has_value() == hostile.second;
        });
    }
}

// Each is followed by an element that covers the label, and so shows whether drawing went on.
TEST(Hostile, ABadElementLeavesTheNextAlone) {
    const auto path = [](const std::string& size, const std::string& points) {
        return R"({"type": 11, "width": 200, "height": 200, "data": {"width": )" + size + R"(, "height": )" +
               size + R"(, "points": [)" + points + "]}}";
    };
    const std::string square = R"({"type": 5, "x": 0.0, "y": 0.0, "width": 1.0, "height": 1.0})";
    std::string scribble = square;
    // Together with the square this makes exactly kMaxPathCommands points. They alternate between
    // the top and bottom edge, with x jumping about: i = 1 gives (0.7919, 0.0) and i = 2 gives
    // (0.5865, 1.0). Nearly the whole area is thus crossed again and again.
    for (std::size_t i = 1; i < vorlen::kMaxPathCommands; ++i) {
        scribble += R"(, {"type": 1, "x": 0.)" + std::to_string(i * 7919 % 9973) + R"(, "y": )" +
                    (i % 2 ? "0.0}" : "1.0}");
    }
    // The two characters take 3 + 1 bytes in UTF-8, so the division by 4 fills the text up to
    // kMaxTextBytes.
    const std::string text =
        R"({"type": 7, "autoSize": false, "fontSize": 150, "width": 200, "height": 200, "text": ")" +
        Repeated("龘@", vorlen::kMaxTextBytes / 4) + "\"}";
    // The detail is JSON inside a JSON string, hence the escaped quotes. Both the row count and
    // the column's weight are the largest int, so sums or products with them overflow 32 bits.
    const std::string grid =
        R"({"type": 14, "rowHeight": 1, "rowType": 0, "rowCount": 2147483647, "borderWidth": 1,
        "fontSize": 9, "dataSource": "rows",
        "detail": "[{\"Name\": \"n\", \"Value\": \"v\", \"DataSource\": \"\", \"Align\": 0, \"Weight\": 2147483647}]"})";
    // A million cells, all without size except in the last row and column. The table measures 45
    // by 45 but still has all its lines to go through.
    const std::string table =
        R"({"type": 5, "row": 1000, "column": 1000, "thickness": 1, "style": 2, "rows": [)" +
        Repeated("0", 999, ",") + R"(, 45], "columns": [)" + Repeated("0", 999, ",") + ", 45]}";
    // Each text is a set of changes to kBox, so the first case is a box with no thickness.
    // Coordinates come both at the ends of the int range and at 250000, which is far off the paper
    // yet small enough not to overflow when added.
    const std::string cases[] = {
        R"({"thickness": 0, "style": 1})",
        R"({"type": 1, "x1": -2147483648, "y1": 0, "x2": 2147483647, "y2": 9, "thickness": 1, "style": 2})",
        R"({"type": 1, "x1": -250000, "y1": 0, "x2": 250000, "y2": 9, "thickness": 1, "style": 2})",
        R"({"type": 2, "width": 1, "height": 250000, "thickness": 1, "style": 2})",
        R"({"type": 2, "width": 250000, "height": 1, "thickness": 250000, "orient": 45})",
        R"({"corner": 250000, "thickness": 250000, "style": 4})",
        R"({"type": 6, "src": 1, "width": 1, "height": 1})",
        R"({"type": 6, "src": 1, "width": 1, "height": 1, "orient": 45})",
        R"({"type": 6, "src": 1, "x": -200000, "width": 250000, "height": 250000})",
        R"({"type": 6, "src": 1, "width": 2, "height": 250000, "orient": 1})",
        R"({"type": 9, "codeType": "Code 128", "text": "12345", "pixelWidth": 250000, "pixelHeight": 9})",
        R"({"type": 10, "codeType": "PDF 417", "text": "1", "pixelWidth": 2147483647, "pixelHeight": 9})",
        With(path("1.0", square), R"({"width": 0})"),
        path("1e308", square),
        path("1e-308", square),
        path("1.0", scribble),
        With(path("1.0", scribble), R"({"orient": 30})"),
        text,
        With(text, R"({"autoScale": true})"),
        With(text, R"({"autoScale": true, "orient": 30})"),
        With(text, R"({"fontSize": 250000, "autoScale": true})"),
        With(text, R"({"text": ")" + std::string(3'000'000, 'W') + "\"}"),
        grid,
        With(grid, R"({"rowHeight": 0})"),
        With(grid, R"({"rowHeight": 250000, "borderStyle": 2})"),
        table,
        With(table, R"({"orient": 30})"),
        With(path("1.0", scribble), R"({"height": 30000})"),
        With(path("1.0", scribble), R"({"height": 390, "width": 4000})"),
        With(text, R"({"autoScale": true, "fontSize": 400, "height": 400, "width": 5, "orient": 30})"),
        With(text, R"({"autoScale": true, "fontSize": 400, "height": 400, "width": 50})"),
        With(table, R"({"x": 3000, "orient": 5, "style": 0, "rows": [)" + Repeated("30", 1000, ",") +
                        R"(], "columns": [)" + Repeated("3", 1000, ",") + "]}"),
        With(table, R"({"style": 0, "rows": [)" + Repeated("30", 1000, ",") + R"(], "columns": [)" +
                        Repeated("3", 1000, ",") + "]}"),
        With(table, R"({"orient": 1, "thickness": 400, "rows": [)" + Repeated("30", 1000, ",") +
                        R"(], "columns": [)" + Repeated("3", 1000, ",") + "]}"),
        R"({"type": 6, "src": 1, "width": 2000, "height": 30000, "orient": 1})",
        R"({"type": 6, "src": 1, "width": 4000, "height": 30000})",
    };
    // Colours in the file have red in the lowest byte, so 255 becomes 0xFFFF0000 in the bitmap.
    // Starting at -9 puts the border outside the paper at the top and left.
    const std::string cover = With(kBox, R"({"x": -9, "y": -9, "width": 300, "height": 300, "fill": 255})");
    const platform::Bytes picture = MakePng(32000, std::vector(32000 * 20, platform::kBlack));
    for (const std::string& bad : cases) {
        // Some cases hold megabytes of text, so the trace shows just the beginning.
        SCOPED_TRACE(bad.substr(0, 200));
        ExpectBounded([&] {
            // The sheet has 120 million pixels, about 458 MiB at four bytes each. Against the
            // bound of 1 GiB, a bad element can afford one more bitmap of that size but not two.
            const auto sheet =
                OpenedLabel(MakePaper(4000, 30000, kDotPerUnit, "[" + With(kBox, bad) + "," + cover + "]"),
                            {picture})
                    .ComposeSheet(false, "{}", false);
            return sheet && sheet->Row(100)[100] == 0xFFFF0000;
        });
    }
}

TEST(Hostile, TooManyElementsRunOutOfTime) {
    // A single ellipse covers most of the 16 million pixels, and 20,000 of them cannot be drawn in
    // time. The result must then be no bitmap at all, not one that is partly drawn.
    const std::string ellipse = With(kBox, R"({"type": 2, "width": 4000, "height": 4000, "fill": 0})");
    ExpectBounded([&] {
        OpenedLabel label(MakePaper(4000, 4000, kDotPerUnit, "[" + Repeated(ellipse, 20'000, ",") + "]"));
        return !label.RenderBitmap(true, true, "");
    });
}

// A label is drawn well within the time, and a sheet full of them is not. The time is shortened in
// proportion, so that the case takes a second or so. A label's time is taken on the sheet itself, after a
// first one that fills the glyph cache, and is the least of a few, since other work on the machine only adds
// to it. The time of five labels leaves room for a slow one, and a full sheet of 64 needs many times as much.
TEST(Hostile, ASheetOfCostlyLabelsRunsOutOfTime) {
    const std::string record = CostlyRecord();
    OpenedLabel sheet(CostlyLabel(8, 8));
    ASSERT_TRUE(sheet.ComposeSheet(false, record, false));
    auto oneLabel = std::chrono::nanoseconds::max();
    for (int i = 0; i < 3; ++i) {
        const auto start = platform::ThreadTime();
        ASSERT_TRUE(sheet.ComposeSheet(false, record, false));
        oneLabel = std::min(oneLabel, platform::ThreadTime() - start);
    }

    // This must come after the measurements, which need the normal allowance. One label then uses
    // about a fifth of the time, while 64 would need some 13 times what is allowed.
    sheet.m_sheetTime = oneLabel * 5;
    // The single label has to pass under the shortened time as well; otherwise the failure below
    // would not show that the number of labels caused it.
    EXPECT_TRUE(sheet.ComposeSheet(false, record, false));
    EXPECT_FALSE(sheet.ComposeSheet(false, "[" + Repeated(record, 8 * 8, ",") + "]", false));
    EXPECT_EQ(sheet.m_errorCode, -3);
    EXPECT_EQ(sheet.m_errorText, u"创建位图失败");
}

TEST(Hostile, ACellWithoutMemoryFailsTheSheet) {
    if (!kCostsAreReal) GTEST_SKIP() << "a sanitizer cannot run with a bounded address space";
    // The bound is a few megabytes above what the process holds. A forked child would hold free memory that
    // earlier tests left, and draw in it; a child that starts afresh holds only what this test made.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The own text is a mere "-", so loading is cheap, and the long text arrives through the field
    // "t" when the sheet is composed.
    const std::pair<const char*, std::string> cases[] = {
        {R"({"type": 8, "autoSize": false, "fontSize": 9, "text": "-", "dataSource": "t"})",
         Repeated("龘", 5000)},
        {R"({"type": 9, "codeType": "Code 128", "pixelWidth": 1, "pixelHeight": 9, "text": "-", "dataSource": "t"})",
         Repeated("W", 16000)},
    };
    for (const auto& hungry : cases) {
        SCOPED_TRACE(hungry.first);
        ExpectBounded([&] {
            OpenedLabel label(SmallPaper(With(kBox, hungry.first)));
            // The record is built before memory is measured, so it counts as already held and does
            // not use up the margin.
            const std::string data = R"({"t": ")" + hungry.second + "\"}";
            rlim_t pages = 0;
            // The first number in statm is the size of the address space in pages, which is also
            // what RLIMIT_AS bounds. The limit is thus 4 MiB above the present size.
            std::ifstream("/proc/self/statm") >> pages;
            const rlimit limit{pages * getpagesize() + (4 << 20), RLIM_INFINITY};
            setrlimit(RLIMIT_AS, &limit);
            // The short text has to succeed first, which shows that the margin is enough for an
            // ordinary sheet. The error code is read last, so it belongs to the failed call.
            return label.ComposeSheet(false, R"({"t": "short"})", false) &&
                   !label.ComposeSheet(false, data, false) && label.m_errorCode == -3;
        });
    }
}

}  // namespace
}  // namespace test
