/*
 * Prints labels through a print server run for the test, or to PDF files, and compares the dots
 * that arrive with the sheet the label composes for itself. Label wraps the loading and printing,
 * with the same flags for both ways, so that its sheet is a fair measure of its print. Further
 * tests cover paper the printer does not have, the error codes, and servers that refuse, freeze or
 * die in the middle of a job.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <future>
#include <thread>

#include "label/document.h"
#include "label/printing/placement.h"
#include "platform/base/thread_time.h"
#include "platform/base/unicode.h"
#include "platform/json/json.h"
#include "platform/printing/printer.h"
#include "platform/printing/printers.h"
#include "tests/support/fonts.h"
#include "tests/support/ink_box.h"
#include "tests/support/print_server.h"
#include "tests/support/sample_labels.h"
#include "tests/support/scanner.h"

namespace vorlen {
namespace {

using namespace std::chrono_literals;
using platform::Bitmap;
using platform::Size;
using testing::Field;
using testing::Pointwise;
using testing::UnorderedElementsAre;

const std::u16string kPdfPrinter = platform::ToUtf16(platform::kPdfPrinterName);

// Barcodes have no grey. The last one runs over the right and bottom edges of a small label.
constexpr char kBarcodes[] = R"([
    {"type": 9, "x": 300, "y": 100, "width": 2000, "height": 500, "codeType": "Code 128", "pixelWidth": 2,
     "pixelHeight": 500, "interpretation": false, "text": "203203"},
    {"type": 10, "x": 300, "y": 800, "width": 800, "height": 800, "codeType": "QR Code", "pixelWidth": 3,
     "pixelHeight": 3, "text": "dot for dot"},
    {"type": 9, "x": 2900, "y": 1000, "width": 9000, "height": 20000, "codeType": "Code 128", "pixelWidth": 3,
     "pixelHeight": 20000, "interpretation": false, "text": "over the edge of every label here"}])";

// Black from edge to edge.
constexpr char kBlackPaper[] =
    R"([{"type": 3, "x": -500, "y": -500, "width": 500000, "height": 500000, "thickness": 0, "fill": 0}])";

// Puts the rotation into the paper and loads it the way a stored label is loaded, from an archive.
// A failure to load is reported as a failed check, but the object is still built.
class Label : public KDWContext {
public:
    explicit Label(Json::Value paper, int rotation = 0) : KDWContext(&test::Fonts()) {
        paper["rotate"] = rotation;
        EXPECT_EQ(LoadLabel(test::MakeLabelArchive(paper)), 0);
    }

    // Prints one empty record. Sheet has to pass the same record and the same flags, or the
    // comparisons dot for dot would mean nothing.
    int PrintOn(std::u16string_view printer, int copies = 1, bool autoAdapt = false) {
        return Print(true, "{}", copies, printer, autoAdapt, true);
    }

    Bitmap Sheet() { return ComposeSheet(true, "{}", true).value(); }

    using KDWContext::m_sheetTime;
};

// Turns by one quarter and calls itself for the rest, so 270 takes three turns. Zero and negative
// angles return the picture as it is, which is also what the tests expect of a label with a
// rotation of -90.
Bitmap Clockwise(Bitmap picture, int degrees) {
    if (degrees <= 0) return picture;
    Bitmap turned = Bitmap::Create(picture.Height(), picture.Width()).value();
    for (int y = 0; y < turned.Height(); ++y) {
        // Row y of the result is column y of the source read from the bottom up: in a source 3
        // rows high, the new top left dot comes from row 2, column 0.
        for (int x = 0; x < turned.Width(); ++x) turned.Row(y)[x] = picture.Row(picture.Height() - 1 - x)[y];
    }
    return Clockwise(std::move(turned), degrees - 90);
}

Size SizeOf(const Bitmap& picture) {
    return {picture.Width(), picture.Height()};
}

// The first and last column, then the first and last row, that have ink.
std::array<int, 4> InkBounds(const Bitmap& picture) {
    // FindInk gives right and bottom as one past the ink, hence the - 1 below.
    const test::InkBox ink = test::FindInk(picture);
    return {ink.left, ink.right - 1, ink.top, ink.bottom - 1};
}

// For Pointwise, which hands over pairs of actual and expected. Scaling may round an edge either
// way.
MATCHER(WithinADot, "") {
    return std::abs(std::get<0>(arg) - std::get<1>(arg)) <= 1;
}

auto Reading(const std::string& text) {
    return Field(&test::ScannedSymbol::text, text);
}

// Without greys or scaling there is nothing to round, so not one dot may differ.
TEST(LabelPrint, ArrivesDotForDotInEveryRotation) {
    test::PrintServer server;
    int copies = 0;
    for (const auto& [width, height] : {Size{5000, 3000}, Size{10000, 15000}, Size{3330, 1770}}) {
        for (const int rotation : {0, 90, 180, 270, -90}) {
            SCOPED_TRACE(testing::Message() << width << " x " << height << " turned by " << rotation);
            Label label(test::MakePaper(width, height, 203, kBarcodes), rotation);
            // The number of copies rises with each job, so a job left over from the round before
            // would show by its count.
            ASSERT_EQ(label.PrintOn(u"zpl", ++copies), 0);
            EXPECT_EQ(label.m_errorText, u"打印成功！");

            const test::PrintedJob job = server.WaitForJob();
            const Bitmap& dots = job.pages.at(0).dots;
            const Bitmap expected = Clockwise(label.Sheet(), rotation);
            EXPECT_EQ(job.Copies(), copies);
            EXPECT_EQ(SizeOf(dots), SizeOf(expected));
            EXPECT_EQ(test::DifferingDots(dots, expected), 0);
            // The third barcode is cut by the edges and must not be read.
            EXPECT_THAT(test::Scan(dots), UnorderedElementsAre(Reading("203203"), Reading("dot for dot")));
        }
    }
}

// Greys are halftoned where they land, so a turned label prints as its sheet, turned by hand, prints in
// place.
TEST(LabelPrint, TurnsTheGreysAtTheEdgesOfItsLettersDotForDot) {
    test::PrintServer server;
    for (const int rotation : {90, 180, 270}) {
        SCOPED_TRACE(rotation);
        Label label(test::ShippingLabel(), rotation);
        Bitmap sheet = label.Sheet();
        // Without enough greys the comparison would pass and prove nothing about them.
        ASSERT_GT(std::ranges::count_if(sheet.Pixels(),
                                        [](platform::Pixel pixel) {
                                            return pixel != platform::kWhite && pixel != platform::kBlack;
                                        }),
                  1000);
        ASSERT_EQ(label.PrintOn(u"zpl"), 0);
        // Taken before the second job is sent, so that each wait below gets the job meant.
        const test::PrintedJob turnedJob = server.WaitForJob();

        const Bitmap turned = Clockwise(std::move(sheet), rotation);
        // The same paper as the label's own print asks for, so the two jobs differ only in who did
        // the turning.
        const auto printer = platform::Printer::Open("zpl", MakePrinterPaper(label.m_paper).value());
        ASSERT_TRUE(printer);
        // The matrix is the identity: the picture is already turned and goes on the paper dot for
        // dot.
        ASSERT_EQ(printer->Print("Test", {turned, {1, 0, 0, 1, 0, 0}}, 1), platform::PrintOutcome::kTaken);
        EXPECT_EQ(test::DifferingDots(turnedJob.pages.at(0).dots, server.WaitForJob().pages.at(0).dots), 0);
    }
}

TEST(LabelPrint, AShippingLabelScansAtItsOwnSizeAndAdapted) {
    test::PrintServer server;
    const Json::Value record = test::ShippingRecord(7);
    const std::pair<const char*, bool> cases[] = {{"zpl", false}, {"zpl", true}, {"office", true}};
    for (const auto& [queue, autoAdapt] : cases) {
        Label label(test::ShippingLabel());
        // Unlike PrintOn, this prints a real record, whose tracking number and link are the texts
        // the two symbols must give back.
        ASSERT_EQ(
            label.Print(false, platform::StyledJson(record), 1, platform::ToUtf16(queue), autoAdapt, false),
            0);
        const test::PrintedJob job = server.WaitForJob();
        test::KeepPicture(job.pages.at(0).dots,
                          std::string("printed_") + queue + (autoAdapt ? "_adapted" : ""));
        EXPECT_THAT(
            test::Scan(job.pages.at(0).dots),
            UnorderedElementsAre(Reading(record["tracking"].asString()), Reading(record["link"].asString())))
            << queue << autoAdapt;
    }
}

TEST(LabelPrint, AdaptingFillsAnA4PageAndCentres) {
    test::PrintServer server;
    server.SetQueue("laser", "laserjet");
    // Inside its margins the page has 2329 x 3208 dots, and the label is twice as wide as high.
    const std::array across = {0, 2328, 1022, 2186}, upright = {362, 1966, 0, 3207};
    for (const char16_t* queue : {u"laser", u"office"}) {
        for (const int rotation : {0, 90, 180, 270}) {
            ASSERT_EQ(Label(test::MakePaper(8000, 4000, 254, kBlackPaper), rotation).PrintOn(queue, 1, true),
                      0);
            const test::PrintedJob job = server.WaitForJob();
            EXPECT_THAT(InkBounds(job.pages.at(0).dots),
                        Pointwise(WithinADot(), rotation % 180 ? upright : across))
                << job.queue << " turned by " << rotation;
        }
    }
}

TEST(LabelPrint, APaperThatCannotBeAskedForGivesWayToThePrinters) {
    test::PrintServer server;
    // Raises the largest size in the queue's description, so that the length of the banner alone
    // does not rule it out.
    server.SetQueue("endless", "zebra", {{"points 36 3600", "points 36 99999"}});
    Json::Value banner = test::MakePaper(5000, 110000, 203, kBlackPaper);
    // Four labels of 1100 mm at 203 dots per inch make about 35165 rows, while cairo stops at
    // 32767.
    banner["row"] = 4;  // 4.4 m, and more rows than a cairo surface has
    constexpr Size kOwnPaper = {812, 1015};

    for (const int rotation : {0, 180}) {
        // Four records, one for each row of the sheet.
        ASSERT_EQ(Label(banner, rotation).Print(true, "[{}, {}, {}, {}]", 1, u"endless", false, false), 0);
        const test::PrintedJob job = server.WaitForJob();
        EXPECT_EQ(SizeOf(job.pages.at(0).dots), kOwnPaper);
        // The label is 50 mm wide, or 400 dots, and starts at the left edge whether turned or not.
        // It is longer than the paper, so the black reaches the last row.
        EXPECT_EQ(InkBounds(job.pages.at(0).dots), (std::array{0, 399, 0, 1014}));
    }

    ASSERT_EQ(Label(test::MakePaper(30000, 3000, 203, kBlackPaper)).PrintOn(u"zpl"), 0);  // too wide for it
    EXPECT_EQ(SizeOf(server.WaitForJob().pages.at(0).dots), kOwnPaper);
}

// Each kind of failure has its own code: -101 for a printer that cannot be reached, -102 for one
// that takes no job, -2 for data that does not parse, -1 for a label without elements and -3 for a
// sheet too large to draw.
TEST(LabelPrint, WhatFailsOrHasNoCopiesSubmitsNothing) {
    test::PrintServer server;
    Label label(test::MakePaper(5000, 3000, 203, kBarcodes));
    // Some of these would lead to an existing queue if they were pasted into an address or cut at
    // their zero character. The length of 5 keeps that character in the name.
    for (const std::u16string& name : std::initializer_list<std::u16string>{u"unknown",
                                                                            u"",
                                                                            u"zpl/../zpl",
                                                                            u"zpl?x",
                                                                            {u"zpl\0x", 5},
                                                                            u"打印机",
                                                                            std::u16string(300, u'z')}) {
        EXPECT_EQ(label.PrintOn(name), -101);
        EXPECT_EQ(label.m_errorText, u"打印失败：无法访问目标打印机！");
    }
    EXPECT_EQ(label.PrintOn(u"rejecting"), -102);
    EXPECT_EQ(label.m_errorText, u"打印失败：无法启动打印！");
    EXPECT_EQ(label.Print(true, "[{}, {", 1, u"zpl", false, false), -2);
    EXPECT_EQ(Label(test::MakePaper(5000, 3000, 203)).PrintOn(u"zpl"), -1);
    EXPECT_EQ(Label(test::MakePaper(300000, 300000, 600, kBarcodes)).PrintOn(u"zpl"), -3);
    // Asking for no copies is a success, message included, but it sends no job.
    for (const int copies : {0, -1}) {
        EXPECT_EQ(label.PrintOn(u"zpl", copies), 0);
        EXPECT_EQ(label.m_errorText, u"打印成功！");
    }
    // Checked once at the end, for all of the calls above.
    EXPECT_EQ(server.JobCount(), 0);
}

// A sheet that takes long to draw is not drawn for a printer that cannot print it, nor drawn for ever.
TEST(LabelPrint, APrinterIsLookedUpBeforeTheSheetIsDrawn) {
    test::PrintServer server;
    Label label(test::CostlyLabel(2, 2));
    const std::string data = "[" + test::CostlyRecord() + "," + test::CostlyRecord() + "]";
    ASSERT_TRUE(label.ComposeSheet(false, data, false));  // which fills the glyph cache
    auto start = platform::ThreadTime();
    // Only this second drawing is measured. Timing the first would count the filling of the cache
    // and make the limits below too generous.
    ASSERT_TRUE(label.ComposeSheet(false, data, false));
    const auto drawing = platform::ThreadTime() - start;

    for (const auto& [printer, code] : {std::pair{u"unknown", -101}, {u"rejecting", -102}}) {
        start = platform::ThreadTime();
        EXPECT_EQ(label.Print(false, data, 1, printer, false, false), code);
        // A quarter of the drawing time leaves no room for having drawn the sheet before the
        // printer was refused.
        EXPECT_LT(platform::ThreadTime() - start, drawing / 4) << code;
    }

    // Even a sheet drawn much faster than the one measured runs out of this.
    label.m_sheetTime = drawing / 8;
    EXPECT_EQ(label.Print(false, data, 1, u"zpl", false, false), -3);
    EXPECT_EQ(label.m_errorText, u"创建位图失败");
    EXPECT_EQ(server.JobCount(), 0);
}

// Ten copies at a sixth of the limit each come to more than one and a half times what the server
// takes, so the upload breaks off after the job has been created.
TEST(LabelPrint, AJobThatIsNotTakenWholeIsCancelled) {
    test::PrintServer server("LimitRequestBody 100000");
    // Compressed, one label is a sixth of the limit: here each copy is a page of its own.
    server.SetQueue("manual", "zebra", {{"ManualCopies: False", "ManualCopies: True"}});
    EXPECT_EQ(Label(test::ShippingLabel()).PrintOn(u"manual", 10), -102);
    // The job exists, and the next line shows that it did not stay behind waiting.
    EXPECT_EQ(server.JobCount(), 1);
    EXPECT_EQ(server.UnfinishedJobCount(), 0);
}

// A stopped server keeps its socket but does not answer, while a killed one has no socket left.
// Both must end in the same code, and within the time allowed.
TEST(LabelPrint, AFrozenOrDeadServerGivesAnErrorInTime) {
    test::PrintServer server;
    Label label(test::MakePaper(5000, 3000, 203, kBarcodes));
    // In this order, since nothing can be stopped after it has been killed.
    for (const int signal : {SIGSTOP, SIGKILL}) {
        server.Process().Signal(signal);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(label.PrintOn(u"zpl"), -101);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 15s);
    }
}

// Its cancel cannot reach the server at first, so the answer must not promise that nothing is printed.
TEST(LabelPrint, AJobCutOffBySilenceMayStillPrintUntilItsCancelGetsThrough) {
    test::PrintServer server;
    server.SetQueue("manual", "zebra", {{"ManualCopies: False", "ManualCopies: True"}});
    Label label(test::MakePaper(10000, 50000, 203, kBarcodes));  // each copy a page: the upload takes long
    // Runs on a thread of its own because the server has to be frozen while the upload is under
    // way. The label is used by reference; it is declared first, so it outlives the future, whose
    // destructor waits for the thread.
    auto printed = std::async(std::launch::async, [&] {
        // As for every print of the program: its cancel is not tried again at the silent server, but later.
        const platform::PrintAskedAt asked(std::chrono::steady_clock::now());
        return label.PrintOn(u"manual", platform::kMaxRepeatedPages);
    });
    // Once the job is listed it has been created, and its many pages are still to be sent.
    ASSERT_TRUE(test::WaitUntil([&] { return server.JobCount() == 1; }));
    server.Process().Signal(SIGSTOP);
    // A print that hung at the silent server would fail here.
    ASSERT_EQ(printed.wait_for(30s), std::future_status::ready);
    EXPECT_EQ(printed.get(), -102);
    EXPECT_EQ(label.m_errorText, u"打印失败：打印服务器没有应答，此任务仍可能打印！");

    // Awake again, the server can take the cancel that is still being tried, so the job ends
    // without another call from here.
    server.Process().Signal(SIGCONT);
    EXPECT_TRUE(test::WaitUntil([&] { return server.UnfinishedJobCount() == 0; }));
    // The cut-off job leaves nothing behind that would hinder the next print.
    EXPECT_EQ(Label(test::MakePaper(5000, 3000, 203, kBarcodes)).PrintOn(u"zpl"), 0);
    EXPECT_EQ(server.WaitForJob().queue, "zpl");
}

// The server that comes back numbers its jobs afresh, so the next print takes the number of the one that was
// cut off: the cancel that is tried again must not end it.
TEST(LabelPrint, TheCancelOfAJobCutOffByADeadServerSparesTheNextJobOfItsNumber) {
    test::PrintServer server;
    server.SetQueue("manual", "zebra", {{"ManualCopies: False", "ManualCopies: True"}});
    server.Restart();  // which saves the queue, as a server that has run for a while has saved its own
    Label label(test::MakePaper(10000, 50000, 203, kBarcodes));
    auto printed =
        std::async(std::launch::async, [&] { return label.PrintOn(u"manual", platform::kMaxRepeatedPages); });
    ASSERT_TRUE(test::WaitUntil([&] { return server.JobCount() == 1; }));
    // Killed rather than stopped, so the job is lost with the server and the cancel is left with a
    // number only.
    server.Process().Signal(SIGKILL);
    ASSERT_EQ(printed.wait_for(30s), std::future_status::ready);
    EXPECT_EQ(printed.get(), -102);
    EXPECT_EQ(label.m_errorText, u"打印失败：打印服务器没有应答，此任务仍可能打印！");

    server.Restart();
    // Held until the cancel has been tried again, which happens each second.
    ASSERT_EQ(test::RunCommand({"/usr/sbin/cupsdisable", "manual"}).exitCode, 0);
    EXPECT_EQ(Label(test::MakePaper(5000, 3000, 203, kBarcodes)).PrintOn(u"manual"), 0);
    ASSERT_EQ(server.JobCount(), 1);  // the one before is forgotten
    // Long enough for more than one of the attempts, which come a second apart.
    std::this_thread::sleep_for(3s);
    ASSERT_EQ(test::RunCommand({"/usr/sbin/cupsenable", "manual"}).exitCode, 0);
    // The job can arrive only if the old cancel has left it alone.
    EXPECT_EQ(server.WaitForJob().queue, "manual");
}

// Points HOME and the configuration folder at an empty folder, so that the PDF files land there
// and no setting of the person running the tests sends them elsewhere.
class PrintToPdf : public testing::Test {
protected:
    // The pages of the one file that has been written.
    std::vector<Bitmap> TakePages(int dpi) {
        // Takes the first entry it finds, so there must be exactly one file. It is removed below,
        // which makes the folder ready for the next print.
        const std::filesystem::path file = *std::filesystem::directory_iterator(m_home.Path());
        std::vector<Bitmap> pages = test::ReadPdf(file, dpi);
        std::filesystem::remove(file);
        return pages;
    }

    // Declared before the two variables, which take its path when they are built.
    test::TempFolder m_home;
    test::ScopedVariable m_homeVariable{"HOME", m_home.Path()};
    test::ScopedVariable m_configVariable{"XDG_CONFIG_HOME", m_home.Path()};
};

TEST_F(PrintToPdf, HasTheLabelsOwnPaperOrA4) {
    Label label(test::MakePaper(3330, 1770, 203, kBarcodes), 90);
    ASSERT_EQ(label.PrintOn(kPdfPrinter, 3), 0);
    // Read at the label's own resolution, so that a dot of the sheet is a dot of the page.
    const std::vector<Bitmap> pages = TakePages(203);
    ASSERT_EQ(pages.size(), 3u);
    const Bitmap expected = Clockwise(label.Sheet(), 90);
    // The last of the three copies stands for all: each has to be a full page.
    EXPECT_EQ(SizeOf(pages[2]), SizeOf(expected));
    EXPECT_EQ(test::DifferingDots(pages[2], expected), 0);

    ASSERT_EQ(Label(test::MakePaper(8000, 4000, 254, kBlackPaper)).PrintOn(kPdfPrinter, 1, true), 0);
    const std::vector<Bitmap> adapted = TakePages(254);
    // At 254 dots per inch a millimetre is 10 dots, so A4 has 2100 x 2970. With no margins the
    // label becomes 2100 x 1050 and starts at (2970 - 1050) / 2 = 960.
    EXPECT_EQ(SizeOf(adapted.at(0)), (Size{2100, 2970}));
    EXPECT_THAT(InkBounds(adapted.at(0)), Pointwise(WithinADot(), {0, 2099, 960, 2009}));
}

TEST_F(PrintToPdf, KeepsColoursAndNeverReplacesAFile) {
    Label label(test::EveryElementLabel());
    // The last flag is false here, unlike in PrintOn, and so it is for the sheet compared below.
    ASSERT_EQ(label.Print(true, "{}", 1, kPdfPrinter, false, false), 0);
    EXPECT_EQ(test::DifferingDots(TakePages(254).at(0), label.ComposeSheet(true, "{}", false).value()), 0);

    // The folder is empty again after TakePages, so three prints have to leave three files; a name
    // used twice would leave fewer.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(label.PrintOn(kPdfPrinter, 500), 0);
    int files = 0;
    for (const auto& file : std::filesystem::directory_iterator(m_home.Path())) {
        EXPECT_LT(file.file_size(), 1'000'000u) << "the copies share one picture";
        ++files;
    }
    EXPECT_EQ(files, 3);

    // With the folder gone the file cannot be created, which counts as a job that could not be
    // started.
    std::filesystem::remove_all(m_home.Path());
    EXPECT_EQ(label.PrintOn(kPdfPrinter), -102);
}

}  // namespace
}  // namespace vorlen
