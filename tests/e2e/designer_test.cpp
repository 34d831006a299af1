#include "tests/e2e/harness/designer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <tuple>
#include <vector>

#include "platform/archive/zip_reader.h"
#include "platform/graphics/picture_decoder.h"
#include "platform/printing/halftone.h"
#include "tests/e2e/page_helpers.h"
#include "tests/support/ink_box.h"
#include "tests/support/label_archive.h"
#include "tests/support/printed_pages.h"
#include "tests/support/scanner.h"
#include "tests/support/wait.h"
#include "tests/support/workbooks.h"
#include "tests/support/zip_writer.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

std::string DocumentIn(const fs::path& label) {
    const std::string archive = ReadFile(label);
    platform::ZipReader zip = platform::ZipReader::Open(platform::AsBytes(archive)).value();
    const platform::Bytes document = zip.Read(*zip.Find("qzd.json")).value();
    return {document.begin(), document.end()};
}

Json::Value ElementsIn(const fs::path& label) {
    return JsonOf(DocumentIn(label))["paper"]["elements"];
}

platform::Bitmap PictureOf(const fs::path& label) {
    return platform::DecodePicture(platform::AsBytes(ReadFile(label.string() + ".png"))).value();
}

// Around what is dark, the paper's outline aside.
InkBox InkOn(const platform::Bitmap& picture) {
    constexpr int kOutline = 2;
    return FindInk(picture, kOutline, [](platform::Pixel pixel) { return platform::Blue(pixel) < 128; });
}

class DesignerPage : public testing::Test {
protected:
    explicit DesignerPage(int screenWidth = 1366, int screenHeight = 768)
        : program(screenWidth, screenHeight) {}

    void Press(const std::string& action) { user.Click(Designer::Action(action)); }

    // Answers a dialog that asks for a name.
    void Name(const std::string& name) {
        user.Enter(".dialog input", name);
        Press("confirm");
    }

    // Types the texts, and presses those that name keys. Keys and script reach the page by different roads,
    // so it waits until the page has had one more, which comes after them.
    void Type(const std::vector<std::string>& keys) {
        program.Run(R"(window.typed = false;
            addEventListener('keydown', function last(event) {
                if (event.key == 'Control') typed = true, removeEventListener('keydown', last, true);
            }, true);)");
        for (const std::string& text : keys) {
            const bool namesKey = text == "Return" || text.starts_with("shift+");
            namesKey ? screen.Key(text) : screen.Type(text);
        }
        screen.Key("Control_L");
        program.WaitFor("typed");
    }

    void FromMenu(const std::string& owner, const std::string& action) {
        user.Click(owner + " " + Designer::Action("more"));
        user.Click(".menu " + Designer::Action(action));
    }

    // What the prints since the last call put on paper, page by page in the order printed. Removes the files,
    // which are named for the second they were printed in, and numbered within it.
    std::vector<platform::Bitmap> PrintedPages(int dpi) const {
        const auto order = [](const fs::path& file) {
            const std::string stem = file.stem().string();
            const std::size_t number = stem.ends_with(")") ? stem.rfind(" (") : std::string::npos;
            return std::pair{stem.substr(0, number),
                             number == std::string::npos ? 1 : std::stoi(stem.substr(number + 2))};
        };
        std::vector<fs::path> files(fs::directory_iterator(documents), fs::directory_iterator{});
        std::ranges::sort(files, {}, order);
        std::vector<platform::Bitmap> pages;
        for (const fs::path& file : files) {
            for (platform::Bitmap& page : ReadPdf(file, dpi)) pages.push_back(std::move(page));
            fs::remove(file);
        }
        return pages;
    }

    // The same, a list of symbols for each page.
    std::vector<std::vector<ScannedSymbol>> PrintedSymbols() const {
        std::vector<std::vector<ScannedSymbol>> pages;
        for (const platform::Bitmap& page : PrintedPages(203)) pages.push_back(Scan(page));
        return pages;
    }

    // Pastes tab-separated cells into the data table, as a spreadsheet's copy would.
    void PasteRows(const std::string& cells) {
        program.Run("const cells = new DataTransfer(); cells.setData('text/plain', " + Quoted(cells) + R"();
            document.querySelector('.data-table textarea').dispatchEvent(
                new ClipboardEvent('paste', {clipboardData: cells, bubbles: true, cancelable: true}));)");
    }

    // The data table's rows, their cells joined by "|", and the rows by ",".
    std::string Rows() {
        return program
            .Evaluate(
                "[...document.querySelectorAll('.data-table tbody tr')].map(row => "
                "[...row.querySelectorAll('textarea')].map(cell => cell.value).join('|')).join()")
            .asString();
    }

    // Clears the data table, saying yes to the question that rows with something in them bring.
    void ClearRows() {
        const std::string filled =
            "[...document.querySelectorAll('.data-table textarea')].some(cell => cell.value)";
        const bool asks = program.Evaluate(filled).asBool();
        Press("clear");
        if (asks) Press("confirm");
        // A table of one row may have been so before.
        program.WaitFor("document.querySelectorAll('.data-table tbody tr').length == 1 && !" + filled);
    }

    void OpenForPrinting(const std::string& label) {
        user.Click("[data-label='" + label + "']");
        Press("tab-print");
        user.Locate(".data-table textarea");
    }

    // The print view's warning, once it says something other than `before`.
    std::string Warning(const std::string& before = "") {
        program.WaitFor("(document.querySelector('.print .notice:not([hidden])')?.textContent ?? '') != " +
                        Quoted(before));
        return user.Text(".print .notice");
    }

    Program program;
    Designer user{program};
    const Desktop& screen = program.Screen();
    const fs::path documents = screen.Home() / "Documents";
};

TEST_F(DesignerPage, ANewUserEditsTheShippingLabelAndPrintsThreeRowsThatScan) {
    fs::create_directory(documents);
    program.Start();
    user.StartFrom("Shipping label");
    const fs::path label = user.LabelFile("My labels", "Shipping label");

    screen.Click(user.OnPaper(30, 14.5, 100));
    program.WaitFor("document.querySelector('.selection')");
    user.Edit([&] { user.Enter(Designer::Field("text"), "Lighthouse Books"); });
    user.Edit([&] { screen.Drag(user.OnPaper(50, 128, 100), user.OnPaper(55, 130, 100)); });
    program.KeepScreenshot("designer");
    EXPECT_THAT(DocumentIn(label), HasSubstr("Lighthouse Books"));
    const Json::Value elements = ElementsIn(label);
    EXPECT_NEAR(elements[elements.size() - 1]["x"].asInt(), 1370 + 500, 150);

    Press("to-print");
    for (const std::string row : {"1", "2", "3"}) {
        if (row != "1") Press("add-row");
        user.Enter("tr:nth-child(" + row + ") [data-column=order]", "Order " + row);
        user.Enter("tr:nth-child(" + row + ") [data-column=tracking]", "TRACK-00" + row);
    }
    Press("print");
    EXPECT_THAT(user.Text(".report"), HasSubstr("Rows 1 to 3 were printed."));

    std::vector<std::vector<ScannedSymbol>> pages;
    for (const fs::directory_entry& file : fs::directory_iterator(documents)) {
        for (const platform::Bitmap& page : ReadPdf(file, 203)) pages.push_back(Scan(page));
    }
    const auto row = [](const std::string& n) {
        return UnorderedElementsAre(ScannedSymbol{"QRCode", "Order " + n},
                                    ScannedSymbol{"Code128", "TRACK-00" + n});
    };
    EXPECT_THAT(pages, UnorderedElementsAre(row("1"), row("2"), row("3")));
}

TEST_F(DesignerPage, TheRendererDrawsEveryNewElementAndEverySymbologyFillsItsBox) {
    program.Start();
    Press("new");
    Press("confirm");
    const fs::path label = user.LabelFile("My labels", "Untitled");
    user.Locate(".picture img");
    user.Edit([&] { user.Enter(Designer::Field("width"), "100"), screen.Key("Tab"); });

    for (const std::string tool :
         {"text", "paragraph", "matrix", "line", "box", "ellipse", "diamond", "triangle", "table", "grid"}) {
        user.Edit([&] { user.Click("[data-tool=" + tool + "]"); });
        EXPECT_GT(InkOn(PictureOf(label)).Width(), 20) << tool;
        user.Edit([&] { screen.Key("Delete"); });
    }

    user.Edit([&] { user.Click("[data-tool=barcode]"); });
    user.Edit([&] { user.Enter(Designer::Field("x"), "5"), screen.Key("Tab"); });
    const std::string list = "document.querySelector('[data-key=codeType] select')";
    ASSERT_EQ(program.Evaluate(list + ".length"), 21);
    for (int i = 20; i >= 0; --i) {
        user.Edit([&] {
            program.Run(list + ".selectedIndex = " + std::to_string(i) + ";" + list + ".onchange()");
        });
        const Json::Value barcode = ElementsIn(label)[0];
        const InkBox ink = InkOn(PictureOf(label));
        // Digits do not reach the edges of their line.
        constexpr double kDotsPerUnit = 203 / 2540.0, kSlack = 10;
        EXPECT_NEAR(ink.Width(), barcode["width"].asInt() * kDotsPerUnit, kSlack) << barcode;
        EXPECT_NEAR(ink.Height(), barcode["height"].asInt() * kDotsPerUnit, kSlack) << barcode;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(label.parent_path()), {}), 2);
}

TEST_F(DesignerPage, KeepsAForeignLabelIntactAndSaysWhenItCannotSaveOrPrint) {
    const std::string markup = "<img src=x onerror=hacked=1>";
    const auto document = [&](const std::string& x) {
        return R"({"version":1,"paper":{"width":5000,"height":3000,"dpi":203,"language":"X","elements":[)"
               R"({"type":12},{"type":7,"text":")" +
               markup +
               R"(","dataSource":"<b>"},)"
               R"({"type":11,"x":)" +
               x +
               R"(,"y":500,"width":1000,"height":1000,"data":{"width":10.0,)"
               R"("height":1e1,"points":[{"type":5,"x":0.0,"y":0.0,"width":10.0,"height":10.0}]}}]}})";
    };
    const platform::Bytes zip = MakeZip({{"qzd.json", document("500")}});
    const std::string original(zip.begin(), zip.end());
    const fs::path label = user.LabelFile("<i>", markup);
    WriteFile(label, original);
    const auto written = fs::last_write_time(label);

    program.Start();
    EXPECT_EQ(user.Text("[data-label] strong"), markup);
    user.Click("[data-label]");
    user.Locate(".picture img");
    for (const char* index : {"0", "1", "2"}) user.Click(std::string("[data-index='") + index + "']");
    Press("library");
    user.Click("[data-label]");
    user.Click("[data-index='2']");
    EXPECT_EQ(fs::last_write_time(label), written);

    user.Edit([&] { screen.Key("shift+Right"); });
    EXPECT_EQ(DocumentIn(label), document("600"));
    EXPECT_NEAR(InkOn(PictureOf(label)).Width(), 80, 1);
    user.Edit([&] { screen.Key("ctrl+z"); });
    EXPECT_EQ(ReadFile(label), original);

    fs::remove_all(label.parent_path());
    screen.Key("ctrl+y");
    EXPECT_EQ(user.Text(".toast.error"), "The label cannot be saved. (code 500)");
    fs::create_directory(label.parent_path());
    Press("retry");
    user.Locate("[data-status=saved]");
    EXPECT_EQ(DocumentIn(label), document("600"));

    for (const char* index : {"2", "1"}) {
        user.Edit([&] { user.Click(std::string("[data-index='") + index + "']"), screen.Key("Delete"); });
    }
    Press("to-print");
    Press("print");
    EXPECT_EQ(user.Text(".report"), "The label has nothing to print. (code -1)Nothing was printed.");
    EXPECT_EQ(program.Evaluate("'hacked' in window"), false);
}

// A card never shows a design that its label has lost.
TEST_F(DesignerPage, ALabelSavedInAFormThatCannotBeDrawnShowsTheStandInOnItsCard) {
    program.Start();
    AddPageHelpers(program);
    program.Run(R"(call('NewClass', 'c');
        await ask('SaveLabel', 'c', 'a', label);
        await ask('SaveLabel', 'c', 'a', btoa('not a label'));)");
    program.Trigger("location.reload()");
    const std::string picture = "document.querySelector('[data-label=a] img')";
    program.WaitFor(picture + "?.complete && " + picture + ".naturalWidth");
    program.KeepScreenshot("card-of-a-label-that-cannot-be-drawn");
    EXPECT_EQ(program.Evaluate("[" + picture + ".naturalWidth, " + picture + ".naturalHeight]"),
              JsonOf("[486, 566]"));
}

TEST_F(DesignerPage, ManagesTheLibraryAndRemembersItsLanguage) {
    program.Start();
    user.StartFrom("Price tag");
    Press("library");
    Press("new-category");
    Name("Shop");
    user.Click(".sidebar > .list-item");
    FromMenu("[data-label='Price tag']", "copy");
    Name("Tea");
    FromMenu("[data-label=Tea]", "rename");
    Name("Price tag");
    EXPECT_EQ(user.Text(".dialog .notice"), "That name is taken.");
    Name("Coffee");
    FromMenu("[data-label=Coffee]", "move");
    Press("confirm");
    FromMenu("[data-category='My labels']", "delete");
    Press("confirm");
    EXPECT_EQ(user.Text(".dialog .notice"), "A category that holds labels cannot be deleted. (code 500)");
    Press("cancel");
    FromMenu("[data-label='Price tag']", "delete");
    Press("cancel");
    user.Locate("[data-label='Price tag']");
    EXPECT_TRUE(fs::exists(user.LabelFile("My labels", "Price tag")));
    FromMenu("[data-label='Price tag']", "delete");
    Press("confirm");
    Press("language");
    EXPECT_EQ(user.Text("h1"), "全部标签");
    EXPECT_FALSE(fs::exists(user.LabelFile("My labels", "Price tag")));
    EXPECT_THAT(Scan(PictureOf(user.LabelFile("Shop", "Coffee"))),
                UnorderedElementsAre(ScannedSymbol{"EAN-13", "6901234567892"}));

    screen.Click(user.Locate(Designer::Action("close")));
    EXPECT_EQ(program.Process().Wait(), 0);
    program.Start();
    EXPECT_EQ(user.Text("h1"), "全部标签");
}

TEST_F(DesignerPage, TakesRowsFromTheSpreadsheetAfterOneWasCancelledForAnotherLabel) {
    const auto openSpreadsheetFor = [&](const std::string& systemLabel) {
        user.StartFrom(systemLabel);
        Press("to-print");
        screen.Click(user.Locate(Designer::Action("excel")));
        return screen.WaitAndActivate("快速打印工具");
    };
    program.Start();
    screen.Dismiss(openSpreadsheetFor("Price tag"), "alt+F4");
    screen.Activate(program.MainWindow());
    Press("library");

    const Desktop::Rect tool = screen.Geometry(openSpreadsheetFor("Asset tag"));
    constexpr Desktop::Point kCellA2{120, 103}, kPrintAll{324, 21};
    screen.Click({tool.x + kCellA2.x, tool.y + kCellA2.y});
    screen.Type("7\t");
    screen.Click({tool.x + kPrintAll.x, tool.y + kPrintAll.y});
    EXPECT_EQ(user.Text(".toast"), "1 row imported");
    EXPECT_EQ(program.Evaluate("[...document.querySelectorAll('textarea')].map(cell => cell.value).join()"),
              "7,");
}

TEST_F(DesignerPage, ABlankCellPrintsBlankUntilChosenAndTheUntouchedTablePrintsTheDesign) {
    fs::create_directory(documents);
    const ScannedSymbol sampleTracking{"Code128", "TS48201736509412"};
    const auto print = [&] {
        Press("print");
        user.Locate(".report");
        Press("done");
        return PrintedSymbols();
    };
    program.Start();
    user.StartFrom("Shipping label");
    Press("to-print");
    EXPECT_THAT(print(),
                ElementsAre(UnorderedElementsAre(ScannedSymbol{"QRCode", "SO-10482"}, sampleTracking)));

    user.Enter("[data-column=order]", "Order 1");
    EXPECT_THAT(print(), ElementsAre(ElementsAre(ScannedSymbol{"QRCode", "Order 1"})));

    user.Click(".switch");
    program.Quit();
    program.Start();
    user.Click("[data-label='Shipping label']");
    Press("tab-print");
    EXPECT_EQ(program.Evaluate("document.querySelector('.switch input').checked"), true);
    user.Enter("[data-column=order]", "Order 1");
    EXPECT_THAT(print(),
                ElementsAre(UnorderedElementsAre(ScannedSymbol{"QRCode", "Order 1"}, sampleTracking)));
}

// The shipping label's address box holds three lines of 16 such characters.
constexpr char kLongAddress[] =
    "广东省深圳市南山区粤海街道科技园南区高新南一道飞亚达科技大厦十八楼一八零一室收件人张伟先生电话一二三四";

TEST_F(DesignerPage, NamesTheRowsWhoseAddressItsBoxWouldCutAndThePrintLosesTheirEnd) {
    fs::create_directory(documents);
    const auto address = [](int characters) { return std::string(kLongAddress, 3 * characters); };
    program.Start();
    user.StartFrom("Shipping label");
    Press("to-print");
    // Into the second column, the address.
    PasteRows("\t" + address(48) + "\n\t" + address(49) + "\n\t12 Dockside Road\n\t" + address(51) + "\n");
    const std::string warning = Warning();
    EXPECT_EQ(warning, "Rows 2 and 4: the field address does not fit its box.");
    program.KeepScreenshot("address_does_not_fit");

    Press("print");
    EXPECT_THAT(user.Text(".report"), HasSubstr("Rows 1 to 4 were printed."));
    Press("done");
    const std::vector<platform::Bitmap> pages = PrintedPages(203);
    // The rows of 49 and 51 characters print exactly as that of 48: the box lost what followed.
    std::vector<int> alike;
    for (const platform::Bitmap& page : pages) {
        alike.push_back(
            std::ranges::count_if(pages, [&](const auto& other) { return DifferingDots(page, other) == 0; }));
    }
    EXPECT_THAT(alike, UnorderedElementsAre(3, 3, 3, 1));

    // A name squeezed into its line is never cut.
    std::string rows = "\t" + address(48) + "\n" + address(51) + "\tShort\n\t" + address(49) + "\n\t" +
                       address(51) + "\n\ta";
    for (int row = 6; row <= 9; ++row) rows += "\n\t" + address(50);
    PasteRows(rows);
    EXPECT_EQ(Warning(warning), "Rows 3, 4, 6, 7, 8 and 1 more: the field address does not fit its box.");
    Press("language");
    EXPECT_EQ(Warning(), "第 3、4、6、7、8 行及另外 1 行：字段 address 的文字超出了它的框，会被截断。");
    program.KeepScreenshot("address_does_not_fit_zh");
}

TEST_F(DesignerPage, SaysWhenTheFitCouldNotBeCheckedAndChecksAgainAtTheNextChange) {
    const std::string address(kLongAddress, 3 * 51);
    program.Start();
    user.StartFrom("Shipping label");
    Press("to-print");
    const fs::path category = user.LabelFile("My labels", "Shipping label").parent_path();
    ASSERT_TRUE(fs::exists(category));
    const std::string saved = ReadFile(user.LabelFile("My labels", "Shipping label"));
    fs::remove_all(category);
    PasteRows("\t" + address + "\n");
    EXPECT_EQ(Warning(), "Whether the texts fit their boxes could not be checked.");
    program.KeepScreenshot("fit_not_checked");
    Press("language");
    EXPECT_EQ(Warning(), "无法检查文字是否超出框。");

    fs::create_directory(category);
    WriteFile(user.LabelFile("My labels", "Shipping label"), saved);
    PasteRows("\t" + address + "\n\t12 Dockside Road\n");
    EXPECT_EQ(Warning("无法检查文字是否超出框。"), "第 1 行：字段 address 的文字超出了它的框，会被截断。");
}

// Far more than one probe of the renderer draws: every text differs, and those of more than 48 characters are
// cut.
TEST_F(DesignerPage, NamesEveryOneOfThousandsOfPastedRowsThatWouldBeCut) {
    const std::string characters(kLongAddress);
    std::string rows;
    for (int row = 0; row < 3000; ++row) {
        rows += "\t";
        std::uint32_t draw = row;
        for (int i = 0; i < 40 + row % 17; ++i) {
            draw = draw * 1103515245 + 12345;
            rows += characters.substr(3 * ((draw >> 16) % 51), 3);
        }
        rows += "\n";
    }
    program.Start();
    user.StartFrom("Shipping label");
    Press("to-print");
    PasteRows(rows);
    // Of each 17 rows, the last 8.
    EXPECT_EQ(Warning(), "Rows 10, 11, 12, 13, 14 and 1403 more: the field address does not fit its box.");
}

// At 1270 dpi a line of the default font is 1448 dots, as in the font itself, so a Chinese character is 1000
// dots wide. Each text of the first row fills its box to the dot, and one more character in the second is
// cut; in the narrow box, a dot too narrow for one, each takes a line of its own, its ink inside, and the
// thin box cuts the sides of its ink.
TEST_F(DesignerPage, WarnsOfATextThatTheRendererWouldCutAndOfNoneThatFitsToTheDot) {
    const std::string box =
        R"("x": 0, "y": 0, "fontSize": 2896, "autoSize": false, "text": "一", "dataSource": )";
    const std::string elements = R"([
        {"type": 7, "width": 6000, "height": 2896, )" +
                                 box + R"("line"},
        {"type": 7, "width": 6000, "height": 2896, "italic": true, )" +
                                 box + R"("slanted"},
        {"type": 7, "width": 6400, "height": 2896, "charSpacing": 200, )" +
                                 box + R"("spaced"},
        {"type": 8, "width": 6000, "height": 5792, "format": "{0}号", )" +
                                 box + R"("numbered"},
        {"type": 8, "width": 1998, "height": 5792, )" +
                                 box + R"("narrow"},
        {"type": 8, "width": 1798, "height": 5792, )" +
                                 box + R"("thin"},
        {"type": 8, "width": 6000, "height": 2896, "format": "function format(r) return r.scripted end",
         "formatType": 1, )" + box +
                                 R"("scripted"}])";
    const std::string document =
        R"({"version": 1, "paper": {"width": 10000, "height": 6000, "dpi": 1270, "language": "ZPLII",
            "elements": )" +
        elements + "}}";
    const platform::Bytes zip = MakeZip({{"qzd.json", document}});
    WriteFile(user.LabelFile("Tests", "Fit"), std::string(zip.begin(), zip.end()));
    program.Start();
    user.Click("[data-label]");
    user.Locate(".picture img");
    Press("to-print");

    // line, slanted, spaced, numbered, narrow, thin, scripted; a script's text is not judged.
    PasteRows(
        "一二三\t一二\t一二三\t一二三四五\t一一\tiii\t一\n"
        "一二三四\t一二三\t一二三四\t一二三四五六\t一一一\t一\t一二三四五六七八");
    EXPECT_EQ(Warning(),
              "Row 2: the field line does not fit its box. Row 2: the field slanted does not fit its box. "
              "Row 2: the field spaced does not fit its box. Row 2: the field numbered does not fit its box. "
              "Row 2: the field narrow does not fit its box. Row 2: the field thin does not fit its box.");
}

// A text in a box, and a twin of it bound to the same field in a box so large that nothing of it is cut,
// where its lines stand as in the first: a text is cut exactly when its print differs from its twin's, dot
// for dot as a label printer's raster has it. Each row gives every field one character more of its text, so
// the rows pass from texts that fit to texts one character longer.
struct FitCase {
    int type;  // 7 is a single line, 8 a paragraph.
    std::string keys;
    int width, height;  // In dots.
    std::string text;
    int alignHov = 0, alignVer = 0;
    int spacing = 0;    // In dots.
    bool mixed = true;  // Its first character fits, and its whole text does not.
    int shortest = 1;   // The characters of its first row.
};

int Characters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

// The first `n` characters of a UTF-8 text.
std::string Prefix(std::string_view text, int n) {
    std::size_t end = 0;
    for (int seen = 0; end < text.size(); ++end) {
        if ((text[end] & 0xC0) != 0x80 && seen++ == n) break;
    }
    return std::string(text.substr(0, end));
}

struct FitLabel {
    int dpi;
    std::vector<FitCase> cases;
    int rotate = 0;  // The print turns the sheet by so many degrees.
};

// Texts that start or end with letters that reach beyond their advance, in each font, upright and slanted: at
// the left edge of a left-aligned line, and at the right edge of a right-aligned one with spacing.
std::vector<FitCase> SideCases(int size, int width, int height) {
    std::vector<FitCase> cases;
    for (const char* font :
         {"", R"("font": "Arial", )", R"("font": "Courier New", )", R"("font": "Times New Roman", )"}) {
        for (const bool italic : {false, true}) {
            const std::string keys = font + std::string(R"("fontSize": )") + std::to_string(size) +
                                     (italic ? R"(, "italic": true)" : "");
            cases.push_back({7, keys, width, height, italic ? "yes jam" : "jam fyj", 0, 0, 0, false});
            cases.push_back({7, keys, width, height, "fjy jf", 2, 0, 1, false});
        }
    }
    return cases;
}

// Texts of random letters in random fonts, boxes and alignments, the same at every run.
std::vector<FitCase> RandomCases(std::uint32_t seed, int count, int dpi) {
    const auto next = [&](int below) {
        seed = seed * 1103515245 + 12345;
        return static_cast<int>((seed >> 8) % below);
    };
    const char* fonts[] = {"", R"("font": "Arial", )", R"("font": "Courier New", )",
                           R"("font": "Times New Roman", )"};
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-";
    std::vector<FitCase> cases;
    for (int i = 0; i < count; ++i) {
        const int type = 7 + next(2), size = 200 + next(300);
        const int line = size * dpi / 2540;
        std::string keys = fonts[next(4)] + std::string(R"("fontSize": )") + std::to_string(size);
        if (next(2)) keys += R"(, "bold": true)";
        if (next(3) == 0) keys += R"(, "italic": true)";
        std::string text;
        for (int n = 8 + next(16); n > 0; --n) text += kLetters[next(kLetters.size())];
        const int width = type == 7 ? 40 + next(160) : 2 * line + next(200);
        const int height = type == 7 ? line / 2 + next(line) : line / 2 + next(3 * line);
        cases.push_back({type, keys, width, height, text, next(3), next(3), 0, false});
    }
    return cases;
}

TEST_F(DesignerPage, NamesTheRowsOfATextExactlyWhenItsPrintLosesInkAtItsBox) {
    std::vector<FitLabel> labels = {
        {203,
         {
             // Part of a third line, as CJK, then a space that wraps to a line of its own.
             {8, R"("fontSize": 375)", 64, 80, "广东省深圳市 南山区"},
             // Lower than a line, which holds "Hi".
             {8, R"("font": "Arial", "fontSize": 500)", 60, 36, "Hi Hi Hi"},
             // A last line's descenders at the bottom edge.
             {8, R"("font": "Courier New", "fontSize": 350, "bold": true)", 100, 55, "ggyy jjpp qq"},
             // Spaces and a slant that run past the edge, italic and spaced.
             {7, R"("font": "Times New Roman", "fontSize": 400, "italic": true, "charSpacing": 20)", 90, 40,
              "Ag    Tyj"},
             {7, R"("fontSize": 300, "charSpacing": 30)", 80, 24, "标签A 一二三", 1},
             // Its last line's letters end a fraction of a dot below the box: a faint row, which prints no
             // dot.
             {8, R"("fontSize": 444, "bold": true)", 328, 94,
              "CslVwtkFcyvJDpLDHjHNBlARtTsRrKxvNvJPu-5extibMFkPcv", 0, 0, 0, false, 47},
         }},
        {300,
         {
             {8, R"("fontSize": 300, "bold": true)", 100, 110, "一二三四五六七八九十百千万亿", 0, 2},
             {8, R"("font": "Times New Roman", "fontSize": 280, "italic": true)", 90, 80, "jumpy fox gyp jq",
              1, 1},
             {7, R"("font": "Arial", "fontSize": 350)", 150, 41, "WAVE  yes", 2},
             {7, R"("font": "Courier New", "fontSize": 300)", 120, 31, "Hi gjq"},
             // Grey letters, whose shades the halftone dithers; a slanted line's first letter loses ink at
             // its left.
             {8, R"("font": "Arial", "fontSize": 400, "color": 8421504)", 90, 60, "Hag jy qpg"},
             {7, R"("font": "Times New Roman", "fontSize": 350, "italic": true, "color": 11053224)", 120, 36,
              "jog fy", 0, 0, 0, false},
             {8, R"("font": "Courier New", "fontSize": 282)", 702, 35, "PkhTMG-2aQkWs7pmi1Pv0pDdj0uKgbWi", 0,
              0, 0, false, 29},
         }},
    };
    for (const int dpi : {203, 300}) {
        labels.push_back({dpi, SideCases(300, 160, 300 * dpi / 2540 + 4)});
        labels.push_back({dpi, RandomCases(dpi, 10, dpi)});
    }
    // Turned, the sheet's dots fall elsewhere in the dither pattern, and an edge leans the other way.
    labels.push_back({203, SideCases(250, 120, 250 * 203 / 2540 + 3), 90});
    labels.push_back({300, RandomCases(31, 8, 300), 270});
    fs::create_directory(documents);
    for (std::size_t n = 0; n < labels.size(); ++n) {
        const auto& [dpi, cases, rotate] = labels[n];
        const auto units = [dpi](int dots) {
            for (int guess = dots * 2540 / dpi - 2;; ++guess) {
                if (std::lround(guess * (dpi / 2540.0)) == dots) return guess;
            }
        };
        // The twin stands as many dots from the box as make a whole number of the halftone's 8 by 8 pattern.
        constexpr int kGap = 30, kBoxX = kGap + 200, kReach = 200;
        int twinX = kBoxX, across = 0;
        std::string elements;
        std::vector<int> tops;
        int top = kGap, rows = 0;
        const auto element = [&](const FitCase& each, int i, int x, int y, int width, int height,
                                 const std::string& more) {
            if (!elements.empty()) elements += ",";
            elements +=
                "{\"type\": " + std::to_string(each.type) + ", " + each.keys +
                (each.spacing > 0 ? ", \"charSpacing\": " + std::to_string(units(each.spacing)) : "") +
                ", \"x\": " + std::to_string(units(x)) + ", \"y\": " + std::to_string(units(y)) +
                ", \"width\": " + std::to_string(units(width)) +
                ", \"height\": " + std::to_string(units(height)) +
                ", \"alignHov\": " + std::to_string(each.alignHov) +
                ", \"alignVer\": " + std::to_string(each.alignVer) + more +
                R"(, "text": "-", "dataSource": "f)" + std::to_string(i) + "\"}";
        };
        // The twin's box reaches kReach dots beyond on each side that its alignment leaves the text in place.
        // A left-aligned line's twin is as wide as its text, and so cuts nothing; a right-aligned line's with
        // spacing is followed by characters that no font has, which give it room beyond its end.
        const auto reach = [](int alignment) {
            return std::pair{alignment == 0 ? 0 : kReach, alignment == 2 ? 0 : kReach};
        };
        std::vector<std::tuple<int, int, int, int>>
            twins;  // Left and top of the box in the twin's window, its size.
        for (const FitCase& each : cases) {
            twinX = std::max(twinX, kBoxX + each.width + 2 * kReach + 100);
            across = std::max(across, 2 * kReach + each.width + 100);
        }
        twinX += (kBoxX - twinX) & 7;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const FitCase& each = cases[i];
            const int index = static_cast<int>(i);
            auto [left, right] = each.type == 7 ? reach(each.alignHov) : std::pair{0, 0};
            const auto [above, below] = each.type == 8 ? reach(each.alignVer) : std::pair{0, kReach};
            const bool whole = each.type == 7 && each.alignHov == 0;
            const int room =
                each.type == 7 && each.alignHov == 2 && each.spacing > 0 ? 100 / each.spacing : 0;
            if (whole) left = kReach;
            right += room * each.spacing;
            const int width = left + each.width + right, height = above + each.height + below;
            element(each, index, kBoxX, top + above, each.width, each.height, R"(, "autoSize": false)");
            std::string nothing;
            for (int k = 0; k < room; ++k) nothing += "\\uffff";
            element(each, index, twinX + (whole ? kReach : 0), top, width, height,
                    std::string(R"(, "autoSize": )") + (whole ? "true" : "false") +
                        (room > 0 ? R"(, "format": "{0})" + nothing + "\"" : ""));
            twins.emplace_back(left, above, width, height);
            tops.push_back(top);
            top += height + kGap;
            rows = std::max(rows, Characters(each.text) - each.shortest + 1);
        }
        const int sheetWidth = units(twinX + across + kGap), sheetHeight = units(top);
        const std::string document = R"({"version": 1, "paper": {"width": )" + std::to_string(sheetWidth) +
                                     R"(, "height": )" + std::to_string(sheetHeight) + R"(, "rotate": )" +
                                     std::to_string(rotate) + R"(, "dpi": )" + std::to_string(dpi) +
                                     R"(, "language": "ZPLII", "elements": [)" + elements + "]}}";
        const std::string name = "Fit " + std::to_string(n + 1);
        const platform::Bytes zip = MakeZip({{"qzd.json", document}});
        WriteFile(user.LabelFile("Tests", name), std::string(zip.begin(), zip.end()));
        program.Start();
        user.Click("[data-label='" + name + "']");
        user.Locate(".picture img");
        Press("to-print");

        std::string pasted;
        for (int row = 1; row <= rows; ++row) {
            for (const FitCase& each : cases) {
                pasted += Prefix(each.text, each.shortest - 1 + row) + (&each == &cases.back() ? "\n" : "\t");
            }
        }
        PasteRows(pasted);
        const std::string warning = Warning();
        Press("print");
        user.Locate(".report");
        Press("done");
        // A file for each sheet.
        const auto printed = [&] {
            return std::distance(fs::directory_iterator(documents), fs::directory_iterator()) == rows;
        };
        ASSERT_TRUE(WaitUntil(printed));
        const std::vector<platform::Bitmap> pages = PrintedPages(dpi);
        ASSERT_EQ(static_cast<int>(pages.size()), rows);
        // Each page as a label printer inks it.
        std::vector<std::pair<platform::Size, platform::Bytes>> dots;
        for (const platform::Bitmap& page : pages) {
            const platform::Size area{page.Width(), page.Height()};
            dots.emplace_back(area, platform::Halftone({page, {1, 0, 0, 1, 0, 0}}, area).value());
        }

        // The warning that the prints call for, in the page's words, field by field.
        std::vector<std::string> expected, named;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const auto [left, above, width, height] = twins[i];
            std::vector<int> cut;
            for (int row = 0; row < rows; ++row) {
                const auto& [area, bytes] = dots[row];
                // The dot that the print gives a pixel of the sheet.
                const auto dot = [&](int x, int y) {
                    const int width = std::lround(sheetWidth * dpi / 2540.0),
                              height = std::lround(sheetHeight * dpi / 2540.0);
                    if (rotate == 90) std::tie(x, y) = std::pair{height - 1 - y, x};
                    if (rotate == 270) std::tie(x, y) = std::pair{y, width - 1 - x};
                    return (bytes[y * platform::BytesPerRow(area) + x / 8] & 0x80 >> x % 8) != 0;
                };
                bool differs = false;
                for (int y = 0; y < height && !differs; ++y) {
                    for (int x = 0; x < width && !differs; ++x) {
                        differs = dot(twinX + x, tops[i] + y) != dot(kBoxX - left + x, tops[i] + y);
                    }
                }
                if (differs) cut.push_back(row + 1);
            }
            const std::string field = "f" + std::to_string(i);
            if (cases[i].mixed) {
                EXPECT_FALSE(cut.empty()) << dpi << " dpi, " << field << ": its whole text should not fit";
                EXPECT_TRUE(cut.empty() || cut.front() != 1)
                    << dpi << " dpi, " << field << ": its first character should fit";
            }
            const std::size_t at = warning.find("the field " + field + " does");
            const std::size_t start = at == std::string::npos ? at : warning.rfind("Row", at);
            named.push_back(
                at == std::string::npos ? "" : warning.substr(start, warning.find('.', at) + 1 - start));
            if (cut.empty()) {
                expected.emplace_back();
                continue;
            }
            std::string rowsNamed;
            const std::size_t shown = std::min<std::size_t>(cut.size(), 5);
            for (std::size_t k = 0; k < shown; ++k) {
                rowsNamed += (k == 0                              ? ""
                              : k + 1 == shown && cut.size() <= 5 ? " and "
                                                                  : ", ") +
                             std::to_string(cut[k]);
            }
            expected.push_back(cut.size() > 5
                                   ? "Rows " + rowsNamed + " and " + std::to_string(cut.size() - 5) +
                                         " more: the field " + field + " does not fit its box."
                                   : (cut.size() == 1 ? "Row " : "Rows ") + rowsNamed + ": the field " +
                                         field + " does not fit its box.");
        }
        for (std::size_t i = 0; i < cases.size(); ++i) {
            EXPECT_EQ(named[i], expected[i])
                << dpi << " dpi, f" << i << ": " << cases[i].keys << ", " << cases[i].width << " x "
                << cases[i].height << ", \"" << cases[i].text << "\"";
        }
        std::string all;
        for (const std::string& each : expected) all += (all.empty() || each.empty() ? "" : " ") + each;
        EXPECT_EQ(warning, all) << dpi << " dpi";
        program.Quit();
    }
}

TEST_F(DesignerPage, AsksWhetherRowsFromTheSpreadsheetReplaceTheTypedOnesOrFollowThem) {
    program.Start();
    user.StartFrom("Asset tag");
    Press("to-print");
    const std::string firstCell = "tbody tr:first-child td:nth-child(2) textarea";
    const auto cells = [&] {
        return program.Evaluate(
            "[...document.querySelectorAll('tbody textarea')].map(cell => cell.value).join()");
    };
    const auto importSeven = [&] {
        screen.Click(user.Locate(Designer::Action("excel")));
        const Desktop::Rect tool = screen.Geometry(screen.WaitAndActivate("快速打印工具"));
        constexpr Desktop::Point kCellA2{120, 103}, kPrintAll{324, 21};
        screen.Click({tool.x + kCellA2.x, tool.y + kCellA2.y});
        screen.Type("7\t");
        screen.Click({tool.x + kPrintAll.x, tool.y + kPrintAll.y});
        screen.Activate(program.MainWindow());
    };

    user.Enter(firstCell, "1");
    importSeven();
    EXPECT_EQ(user.Text(".dialog h2"), "1 row from Excel");
    program.KeepScreenshot("rows_from_excel");
    Press("join");
    EXPECT_EQ(cells(), "1,,7,");

    importSeven();
    Press("cancel");
    EXPECT_EQ(cells(), "1,,7,");
    importSeven();
    Press("replace");
    EXPECT_EQ(cells(), "7,");
    EXPECT_EQ(user.Text(".toast"), "1 row imported");

    Press("language");
    importSeven();
    EXPECT_EQ(user.Text(".dialog h2"), "来自 Excel 的 1 行");
    program.KeepScreenshot("rows_from_excel_zh");
    Press("join");
    EXPECT_EQ(cells(), "7,,7,");
}

TEST_F(DesignerPage, TakesAColumnForTheFieldItSpellsAndNamesTheFieldsThatNoColumnFills) {
    fs::create_directory(documents);
    const TempFolder files;
    const fs::path workbook = files / "orders.xlsx";
    WriteWorkbook(workbook, R"json([["Orders", [[" Recipient ", "ADDRESS", "Order", "Weight (kg)"],
                                           ["Amelia Chen", "1 Mill Lane", "SO-1", "2.4"],
                                           ["Ben Li", "2 Quay Road", "SO-2", "1.0"]]]])json");
    program.Start();
    user.StartFrom("Shipping label");
    Press("to-print");

    screen.Click(user.Locate(Designer::Action("excel")));
    const Desktop::Window tool = screen.WaitAndActivate("快速打印工具");
    const auto press = [&](int x) {
        const Desktop::Rect window = screen.Geometry(tool);
        screen.Click({window.x + x, window.y + 21});
    };
    constexpr int kImport = 45, kPrintAll = 324;
    press(kImport);
    const Desktop::Window dialog = screen.WaitAndActivate("导入Excel");
    screen.Type(workbook.string());
    ASSERT_TRUE(WaitUntil([&] {
        screen.Key("Return");
        return WaitUntil([&] { return !screen.IsVisible(dialog); }, std::chrono::seconds(10));
    }));
    screen.Activate(tool);
    press(kPrintAll);
    screen.Activate(program.MainWindow());

    EXPECT_EQ(user.Text(".dialog h2"), "2 rows from Excel");
    EXPECT_EQ(user.Text(".dialog .missing"),
              "No column is named “weight” or “tracking”, so these rows leave them empty.");
    program.KeepScreenshot("columns_from_excel");
    Press("replace");
    EXPECT_EQ(program.Evaluate("[...document.querySelectorAll('thead th')].map(th => th.textContent).join()"),
              ",recipient,address,order,weight,tracking,Weight (kg),");
    EXPECT_EQ(program.Evaluate(
                  "[...document.querySelectorAll('[data-column=recipient]')].map(cell => cell.value).join()"),
              "Amelia Chen,Ben Li");

    Press("print");
    user.Locate(".report");
    EXPECT_THAT(PrintedSymbols(), UnorderedElementsAre(ElementsAre(ScannedSymbol{"QRCode", "SO-1"}),
                                                       ElementsAre(ScannedSymbol{"QRCode", "SO-2"})));
}

TEST_F(DesignerPage, AsksBeforeClosingWhileItPrintsAndTheProgramStillCloses) {
    fs::create_directory(documents);
    constexpr int kRows = 300;
    std::string rows;
    for (int row = 1; row <= kRows; ++row) rows += "Amelia\tLane\tOrder " + std::to_string(row) + "\n";
    const auto files = [&] { return std::distance(fs::directory_iterator(documents), {}); };
    const auto printAndClose = [&] {
        Press("print");
        program.WaitFor(
            "/Sheet (\\d+) of 300/.exec(document.querySelector('.dialog p')?.textContent)?.[1] >= 3");
        screen.Click(user.Locate(Designer::Action("close")));
        EXPECT_EQ(user.Text(".dialog:not(:has(.progress)) h2"), "Stop printing and close?");
    };
    program.Start();
    user.StartFrom("Shipping label");
    Press("to-print");
    PasteRows(rows);

    printAndClose();
    program.KeepScreenshot("close_while_printing");
    Press("cancel");
    EXPECT_EQ(user.Text(".report p"), "Rows 1 to 300 were printed.");
    EXPECT_EQ(files(), kRows);
    Press("done");
    fs::remove_all(documents);
    fs::create_directory(documents);

    printAndClose();
    screen.Click(user.Locate(Designer::Action("confirm")));
    EXPECT_EQ(program.Process().Wait(), 0);
    EXPECT_LT(files(), kRows);

    // Pressed again, the button closes; and the program's own way to close asks nothing.
    const std::vector<std::function<void()>> closes{
        [&] { screen.Click(user.Locate(Designer::Action("close"))); },
        [&] {
            screen.Key("alt+space");
            screen.WaitForMenu();
            screen.Key("c");
        }};
    for (const auto& close : closes) {
        program.Start();
        user.Click("[data-label='Shipping label']");
        Press("tab-print");
        PasteRows(rows);
        printAndClose();
        close();
        EXPECT_EQ(program.Process().Wait(), 0);
    }
}

TEST_F(DesignerPage, KeepsALabelsTypedRowsAcrossAReloadTheLibraryAndARestartUntilTheyAreCleared) {
    program.Start();
    user.StartFrom("Shipping label");
    Press("to-print");
    user.Enter("tr:nth-child(1) [data-column=order]", "Order 1");
    Press("add-row");
    user.Enter("tr:nth-child(2) [data-column=tracking]", "TRACK-002");
    const std::string typed = "||Order 1||,||||TRACK-002";
    ASSERT_EQ(Rows(), typed);

    const std::vector<std::function<void()>> leaves{
        [&] {
            program.Run("window.old = true");
            screen.Key("F5");
            program.WaitFor("!window.old && document.readyState == 'complete'");
        },
        [&] { Press("library"); },
        [&] {
            program.Quit();
            program.Start();
        }};
    for (const auto& leave : leaves) {
        leave();
        OpenForPrinting("Shipping label");
        EXPECT_EQ(Rows(), typed);
    }

    // They follow a rename and a move, and go with the label.
    Press("library");
    FromMenu("[data-label='Shipping label']", "rename");
    Name("Parcel");
    Press("new-category");
    Name("Shop");
    user.Click(".sidebar > .list-item");
    FromMenu("[data-label=Parcel]", "move");
    Press("confirm");
    OpenForPrinting("Parcel");
    EXPECT_EQ(Rows(), typed);
    Press("library");
    FromMenu("[data-label=Parcel]", "delete");
    Press("confirm");
    user.Click("[data-template='Shipping label']");
    Name("Parcel");
    Press("tab-print");
    EXPECT_EQ(Rows(), "||||");

    // So do they with a label that was deleted outside the program.
    user.Enter("[data-column=order]", "Order 2");
    program.Quit();
    const fs::path parcel = user.LabelFile("My labels", "Parcel");
    fs::remove(parcel.string() + ".png");
    fs::remove(parcel);
    program.Start();
    user.Click("[data-template='Shipping label']");
    Name("Parcel");
    Press("tab-print");
    EXPECT_EQ(Rows(), "||||");

    user.Enter("[data-column=order]", "Order 3");
    ClearRows();
    program.Quit();
    program.Start();
    OpenForPrinting("Parcel");
    EXPECT_EQ(Rows(), "||||");
}

TEST_F(DesignerPage, SaysOnceWhenRowsAreTooManyToKeepAndGoesOnWithThem) {
    program.Start();
    user.StartFrom("Asset tag");
    Press("to-print");
    std::string rows;
    // Beyond what local storage holds for a site.
    for (int row = 1; row <= 60'000; ++row)
        rows += "A-" + std::to_string(row) + "\t" + std::string(80, 'x') + "\n";
    PasteRows(rows);
    EXPECT_EQ(user.Text(".toast.error"),
              "There is no room to keep these rows: closing the label loses them.");
    program.KeepScreenshot("rows_not_kept");
    user.Click(".toast.error [aria-label=Close]");
    user.Enter("tr:nth-child(1) [data-column=asset]", "B-1");
    EXPECT_EQ(program.Evaluate("document.querySelectorAll('.toast.error').length"), 0);
    EXPECT_THAT(user.Text(".pager"), HasSubstr("of 60000"));

    // Once they fit again, they are kept.
    ClearRows();
    user.Enter("[data-column=asset]", "C-1");
    Press("library");
    OpenForPrinting("Asset tag");
    EXPECT_EQ(Rows(), "C-1|");
}

// As in a spreadsheet: Tab goes right and on to the next row, Enter down to where typing in the row began,
// and neither leaves the table, so that typing never reaches the settings beside it.
TEST_F(DesignerPage, MovesThroughTheDataTableByTabAndEnterAsASpreadsheetDoes) {
    program.Start();
    user.StartFrom("Shipping label");
    Press("to-print");
    const auto cell = [](int row, int column) {
        return "tbody tr:nth-child(" + std::to_string(row) + ") td:nth-child(" + std::to_string(column + 1) +
               ") textarea";
    };
    struct Typing {
        int row, column;
        std::vector<std::string> keys;
        std::string rows;
    };
    for (const auto& [row, column, keys, rows] : std::vector<Typing>{
             {1, 1, {"a\tb\tc", "Return", "d\te\tf", "Return", "g"}, "a|b|c||,d|e|f||,g||||"},
             {1, 2, {"x\ty", "Return", "z"}, "|x|y||,|z|||"},
             {1, 4, {"w\tT1\tu\tv", "Return", "r"}, "|||w|T1,u|v|||,r||||"},
             {1, 1, {"1\t2\t3\t4\t5\t6", "shift+Tab", "9", "shift+Tab", "shift+Tab", "8"}, "1|2|8|4|9,6||||"},
             // A blank last row gets no other, and Shift+Enter still breaks the line.
             {1, 1, {"\t\t\t\t\t", "Return", "shift+Return", "s"}, "||||\ns"},
         }) {
        ClearRows();
        user.Click(cell(row, column));
        Type(keys);
        EXPECT_EQ(Rows(), rows) << keys[0];
    }
    EXPECT_EQ(program.Evaluate("document.querySelector('[data-key=copies]').value"), "1");
    EXPECT_EQ(program.Evaluate("document.activeElement.closest('.data-table') !== null"), true);

    // Escape leaves the table, for the settings beside it.
    screen.Key("Escape");
    screen.Key("Tab");
    EXPECT_EQ(program.Evaluate("document.activeElement.closest('aside') !== null"), true);
    EXPECT_EQ(user.Text(".heading p"),
              "One row for each label, and cells can be pasted from a spreadsheet. Tab goes to the next "
              "cell, Enter "
              "to the next row or a new one, and Esc out of the table.");
}

// Kept rows outlive a restart, and nothing brings them back once cleared, so Clear asks unless the table is
// empty.
TEST_F(DesignerPage, AsksBeforeClearingRowsThatHaveSomethingInThem) {
    program.Start();
    user.StartFrom("Asset tag");
    Press("to-print");
    const std::string lines = "document.querySelectorAll('.data-table tbody tr').length";
    Press("add-row");
    Press("clear");
    program.WaitFor(lines + " == 1");
    EXPECT_EQ(program.Evaluate("document.querySelectorAll('.dialog').length"), 0);

    std::string rows;
    for (int row = 1; row <= 3000; ++row) rows += "A-" + std::to_string(row) + "\tx\n";
    PasteRows(rows);
    // A page of the rows stays, or the one empty row of a cleared table.
    for (const auto& [switchLanguage, answer, title, clear, first, shown] : {
             std::tuple{false, "cancel", "Clear all 3000 rows?", "Clear", "A-1|x", 100},
             {true, "cancel", "清空全部 3000 行？", "清空", "A-1|x", 100},
             {false, "confirm", "清空全部 3000 行？", "清空", "|", 1},
         }) {
        if (switchLanguage) Press("language");
        Press("clear");
        EXPECT_EQ(user.Text(".dialog h2"), title);
        EXPECT_EQ(user.Text(".dialog " + Designer::Action("confirm")), clear);
        program.KeepScreenshot(std::string("clear_rows_") + answer);
        Press(answer);
        // As the table shows them, and as they are kept.
        for (int look = 0; look < 2; ++look) {
            EXPECT_EQ(Rows().substr(0, 5), first) << answer;
            EXPECT_EQ(program.Evaluate(lines), shown) << answer;
            program.Run("window.old = true");
            screen.Key("F5");
            program.WaitFor("!window.old && document.readyState == 'complete'");
            OpenForPrinting("Asset tag");
        }
    }
}

// Copies are taken as the panel's whole numbers are: a text that is no number is refused, one out of the
// range is brought into it with a word, and a fraction goes to the nearest, which the field shows at once.
TEST_F(DesignerPage, SaysWhenCopiesAreRefusedOrBroughtIntoTheirRange) {
    program.Start();
    user.StartFrom("Shipping label");
    Press("to-print");
    const std::string toasts =
        "[...document.querySelectorAll('.toast')].map(toast => toast.className + ': ' + "
        "toast.textContent).join()";
    for (const auto& [typed, key, shown, word, summary] : {
             std::tuple{"5000", "Return", "999", "toast notice: Set to 999: the range is 1 to 999.",
                        "999 labels"},
             {"abc", "\t", "999", "toast warning: “abc” is not a number; the value stays 999.", "999 labels"},
             {"2.6", "Return", "3", "", "3 labels"},
             {"0", "\t", "1", "toast notice: Set to 1: the range is 1 to 999.", "1 label"},
         }) {
        program.Run("document.querySelectorAll('.toast').forEach(toast => toast.remove())");
        user.Enter("[data-key=copies]", typed);
        Type({key});
        EXPECT_EQ(program.Evaluate("document.querySelector('[data-key=copies]').value").asString(), shown)
            << typed;
        EXPECT_EQ(program.Evaluate(toasts).asString(), word) << typed;
        EXPECT_EQ(user.Text(".summary strong"), summary) << typed;
        program.KeepScreenshot(std::string("copies_") + shown);
    }
}

TEST_F(DesignerPage, SaysWhenASizeIsBroughtIntoItsRange) {
    program.Start();
    Press("new");
    Press("confirm");
    const fs::path label = user.LabelFile("My labels", "Untitled");
    // As high as a label may be, so that a drag can go past the largest font.
    user.Edit([&] { user.Enter(Designer::Field("height"), "1000"), screen.Key("Tab"); });
    user.Edit([&] { user.Click("[data-tool=text]"); });
    const auto shownIn = [](const std::string& key) {
        return "document.querySelector('[data-key=" + key + "] input').value";
    };
    const std::string lastWord = "document.querySelector('.toast:last-child')";
    // A full turn is no turn, so a rotation held at its largest is set, shown and told as 0.
    for (const auto& [key, typed, shown, stored, word, look] : {
             std::tuple{"fontSize", "9999", "1000", 100000, "Set to 1000 mm: the range is 0.5 mm to 1000 mm.",
                        "notice"},
             {"fontSize", "-5", "0.5", 50, "Set to 0.5 mm: the range is 0.5 mm to 1000 mm.", "notice"},
             {"fontSize", "abc", "0.5", 50, "“abc” is not a number; the value stays 0.5 mm.", "warning"},
             {"fontSize", " ", "0.5", 50, "A number is needed; the value stays 0.5 mm.", "warning"},
             {"orient", "1e9", "0", 0, "Set to 0 °: the range is -360 ° to 360 °.", "notice"},
         }) {
        const auto type = [&] { user.Enter(Designer::Field(key), typed), screen.Key("Tab"); };
        if (ElementsIn(label)[0][key] != stored)
            user.Edit(type);
        else
            type();
        program.WaitFor(shownIn(key) + " == " + Quoted(shown));
        EXPECT_EQ(user.Text(".toast:last-child"), word) << typed;
        EXPECT_EQ(program.Evaluate(lastWord + ".className"), std::string("toast ") + look) << typed;
        EXPECT_EQ(ElementsIn(label)[0][key], stored) << typed;
        program.KeepScreenshot(std::string("size_limited_") + key + "_" + look + "_" + shown);
    }

    // A handle's drag holds the line where typing would, and says so as typing does.
    user.Edit([&] { user.Enter(Designer::Field("fontSize"), "900"), screen.Key("Tab"); });
    user.Edit([&] { user.Enter(Designer::Field("y"), "0"), screen.Key("Tab"); });
    for (int step = 0; step < 3; ++step) Press("minus");
    const Desktop::Point handle = user.Locate(".selection .handle:nth-child(3)");
    const Desktop::Rect window = screen.Geometry(program.MainWindow());
    user.Edit([&] { screen.Drag(handle, {handle.x, window.y + window.height - 4}); });
    EXPECT_EQ(ElementsIn(label)[0]["fontSize"], 100000);
    EXPECT_EQ(ElementsIn(label)[0]["height"], 100000);
    EXPECT_EQ(user.Text(".toast:last-child"), "Set to 1000 mm: the range is 0.5 mm to 1000 mm.");
    EXPECT_EQ(program.Evaluate(lastWord + ".className"), "toast notice");
    EXPECT_EQ(program.Evaluate(shownIn("fontSize")), "1000");
    program.KeepScreenshot("size_limited_by_a_drag");

    // A box's side, dragged past the other, goes as far down as typing does.
    user.Edit([&] { user.Click("[data-tool=box]"); });
    const Desktop::Point left = user.Locate(".selection .handle:nth-child(5)");
    const Desktop::Point right = user.Locate(".selection .handle:nth-child(1)");
    user.Edit([&] { screen.Drag(right, {left.x - 40, right.y}); });
    EXPECT_EQ(ElementsIn(label)[1]["width"], 10);
    EXPECT_EQ(user.Text(".toast:last-child"), "Set to 0.1 mm: the range is 0.1 mm to 10000 mm.");
    EXPECT_EQ(program.Evaluate(lastWord + ".className"), "toast notice");
    EXPECT_EQ(program.Evaluate(shownIn("width")), "0.1");

    user.Edit([&] { user.Click("[data-tool=table]"); });
    const std::string heights =
        program.Evaluate("document.querySelector('[data-key=rows] input').value").asString();
    user.Enter(Designer::Field("rows"), "5, abc");
    screen.Key("Tab");
    program.WaitFor("document.querySelector('[data-key=rows] input').value == " + Quoted(heights));
    EXPECT_EQ(user.Text(".toast:last-child"),
              "“5, abc” is not a list of lengths from 0 to 10000 mm; the value stays " + heights + " mm.");
}

// Whether the user can get at every control of the page: shown, inside the window, and not cut off by a box
// that does not scroll. Gives those that cannot be reached.
constexpr char kUnreachable[] = R"(
    const reachable = (node) => {
        if (node.getClientRects().length === 0) return false;
        let { left, top, right, bottom } = node.getBoundingClientRect();
        for (let box = node.parentElement; box; box = box.parentElement) {
            const style = getComputedStyle(box);
            const outer = box === document.body ? { left: 0, top: 0, right: innerWidth, bottom: innerHeight }
                                                : box.getBoundingClientRect();
            // A box that scrolls brings what fits into view.
            if (/auto|scroll/.test(style.overflowX) && right - left <= outer.right - outer.left + 1) {
                [left, right] = [outer.left, outer.left + right - left];
            }
            if (/auto|scroll/.test(style.overflowY) && bottom - top <= outer.bottom - outer.top + 1) {
                [top, bottom] = [outer.top, outer.top + bottom - top];
            }
            const inside = left >= outer.left - 1 && right <= outer.right + 1 && top >= outer.top - 1 &&
                           bottom <= outer.bottom + 1;
            if ((style.overflow !== 'visible' || box === document.body) && !inside) return false;
        }
        return true;
    };
    const name = (node) => node.dataset.action ??
                           (node.closest('[data-key], [data-column], [data-tool]') ?? node).outerHTML.slice(0, 60);
    return [...document.querySelectorAll('button, input, select, textarea')]
        .filter((node) => !node.closest('[hidden]') && !reachable(node)).map(name);
)";

// Whether every row of the data table can be seen whole, the last one scrolled to, and the rows take no
// scroll bar while the table has room to grow. Gives what is wrong.
constexpr char kRowsUnseen[] = R"(
    const scroller = document.querySelector('.data-table .scroller');
    scroller.scrollTop = scroller.scrollHeight;
    const box = scroller.getBoundingClientRect();
    const last = scroller.querySelector('tbody tr:last-child').getBoundingClientRect();
    const faults = [];
    if (last.bottom > box.top + scroller.clientTop + scroller.clientHeight + 0.5) faults.push('last row under the bar');
    const room = innerHeight - 40 - document.querySelector('.data-table').getBoundingClientRect().bottom;
    if (scroller.scrollHeight > scroller.clientHeight && room > 0) faults.push('scrolls with room below');
    return faults;
)";

// The names that can be cut short, and those of them that are not whole in their title.
constexpr char kNamesWithoutTitle[] = R"(
    const names = [...document.querySelectorAll('.title-bar .crumb, .library h1, .sidebar .name, .card strong')];
    return names.filter((node) => node.scrollWidth > node.clientWidth && node.title !== node.textContent)
                .map((node) => node.textContent);
)";

struct Window {
    int width, height;
    bool restored;
};

// Every view at every window size, in both languages.
class PageLayout : public DesignerPage, public testing::WithParamInterface<Window> {
protected:
    PageLayout() : DesignerPage(GetParam().width, GetParam().height) {}
};

TEST_P(PageLayout, ReachesEveryControlAndGivesTheRowsTheRoom) {
    // Names as long as they may be, of the widest characters and of Latin ones.
    std::string category;
    for (int character = 0; character < 30; ++character) category += "张";
    fs::create_directories(user.LabelFile(category, "").parent_path());
    fs::create_directory(documents);
    // A label for each language, whose table starts with the one row of samples.
    const std::vector<std::pair<std::string, std::string>> languages = {
        {"en", "Winter parcels to Leeds & York"}, {"zh", "Spring parcels to Hull & Derby"}};
    program.Start();
    user.Click("[data-category] .list-item");
    for (const auto& [language, name] : languages) {
        user.Click("[data-template='Shipping label']");
        Name(name);
        user.Locate(".picture img");
        Press("library");
    }
    if (GetParam().restored) {
        program.Run("QZD_SysCommand('restore')");
        program.WaitFor("innerWidth < screen.availWidth - 100");
    }
    const Json::Value inside = program.Evaluate("[innerWidth, innerHeight]");
    const std::string size = inside[0].asString() + "x" + inside[1].asString();
    std::string rows;
    // Enough to print for a while, with addresses far longer than the tracking numbers.
    for (int row = 1; row <= 300; ++row) {
        rows += std::string(row % 2 ? "张伟" : "Amelia Chen") + "\tFlat " + std::to_string(row) +
                ", 27 Orchard Lane, Cambridge CB2 1TN\tOrder\t2 kg\tT-1\n";
    }
    const auto isCut = [&](const std::string& selector) {
        return program.Evaluate("[...document.querySelectorAll(" + Quoted(selector) +
                                ")].some((node) => node.scrollWidth > node.clientWidth)");
    };

    for (const auto& [language, name] : languages) {
        const auto look = [&](const std::string& view) {
            program.KeepScreenshot(view + "_" + size + "_" + language);
            EXPECT_EQ(program.Run(kUnreachable), Json::Value(Json::arrayValue))
                << view << " " << size << " " << language;
            EXPECT_EQ(program.Run(kNamesWithoutTitle), Json::Value(Json::arrayValue))
                << view << " " << size << " " << language;
            // Nor does a view's heading push its buttons into the margin.
            EXPECT_EQ(program.Evaluate(R"([...document.querySelectorAll('.view-header > *')].some((node) => {
                const header = node.parentElement;
                const end = header.getBoundingClientRect().right - parseFloat(getComputedStyle(header).paddingRight);
                return node.getBoundingClientRect().right > end + 1;
            }))"),
                      false)
                << view << " " << size << " " << language;
        };
        look("library");
        // A dialog's list of categories gives a cut one whole on hover too.
        FromMenu(".card[data-label=" + Quoted(name) + "]", "copy");
        look("copy_dialog");
        EXPECT_EQ(program.Evaluate("document.querySelector('.dialog select').title"), category);
        Press("cancel");
        user.Click(".card[data-label=" + Quoted(name) + "] .card-face");
        user.Click(".layers .list-item");
        look("design");
        // The names give way to the controls, and only where the window is short of room.
        if (inside[0].asInt() >= 1920) {
            EXPECT_EQ(isCut(".title-bar .crumb"), false) << language;
        }
        Press("to-print");
        EXPECT_EQ(program.Run(kRowsUnseen), Json::Value(Json::arrayValue)) << size << " " << language;
        // The one row shows the samples, and one that is cut short ends in an ellipsis and is whole on hover.
        const std::string address = ".data-table tbody tr:first-child [data-column=address]";
        screen.MovePointer(user.Locate(address));
        EXPECT_EQ(program.Evaluate("document.querySelector(" + Quoted(address) + ").title"),
                  isCut(address + " + .face").asBool() ? "Flat 4, 27 Orchard Lane…" : "")
            << size << " " << language;
        if (inside[0].asInt() < 1000) {
            EXPECT_EQ(isCut(address + " + .face"), true) << size;
        }
        PasteRows(rows);
        // The columns share the width by what they hold; a cut text is whole on hover.
        screen.MovePointer(user.Locate(".data-table th"));
        screen.MovePointer(user.Locate(address));
        look("print");
        EXPECT_GT(program.Evaluate("document.querySelector(" + Quoted(address) + ").offsetWidth").asInt(),
                  program.Evaluate("document.querySelector('[data-column=tracking]').offsetWidth").asInt())
            << size << " " << language;
        EXPECT_EQ(program.Evaluate("document.querySelector(" + Quoted(address) + ").title"),
                  isCut(address).asBool() ? "Flat 1, 27 Orchard Lane, Cambridge CB2 1TN" : "")
            << size << " " << language;
        if (inside[0].asInt() <= 1024) {
            EXPECT_EQ(isCut(address), true) << size;
            // Reached by the keyboard, the cell shows its whole text over its neighbours.
            user.Click(".data-table tbody tr:first-child td.text textarea");
            screen.Key("Tab");
            program.WaitFor("document.activeElement.dataset.column == 'address'");
            EXPECT_EQ(program.Evaluate(R"((({ scrollWidth, clientWidth, scrollHeight, clientHeight }) =>
                [scrollWidth <= clientWidth, scrollHeight <= clientHeight])(document.activeElement))"),
                      JsonOf("[true, true]"))
                << size << " " << language;
            EXPECT_EQ(program.Evaluate(R"((() => {
                const cell = document.activeElement.getBoundingClientRect();
                const room = document.querySelector('.data-table .scroller').getBoundingClientRect();
                return cell.left >= room.left && cell.right <= room.right && cell.bottom <= room.bottom;
            })())"),
                      true)
                << size << " " << language;
            program.KeepScreenshot("cell_with_the_keyboard_" + size + "_" + language);
            EXPECT_EQ(program.Evaluate("document.activeElement.title"),
                      "Flat 1, 27 Orchard Lane, Cambridge CB2 1TN");
            EXPECT_EQ(program.Evaluate("getComputedStyle(document.activeElement.nextSibling).visibility"),
                      "hidden");
        }
        // The rows take the height of the window, and all of the label's columns fit in any but the smallest.
        EXPECT_GT(
            program.Evaluate("document.querySelector('.data-table').getBoundingClientRect().bottom").asInt(),
            inside[1].asInt() - 40);
        EXPECT_EQ(program.Run(kRowsUnseen), Json::Value(Json::arrayValue)) << size << " " << language;
        if (inside[0].asInt() > 900) {
            EXPECT_EQ(program.Evaluate("(({scrollWidth, clientWidth}) => scrollWidth <= clientWidth)("
                                       "document.querySelector('.data-table .scroller'))"),
                      true)
                << size;
        }
        Press("print");
        screen.Click(user.Locate(Designer::Action("close")));
        user.Locate(".dialog:not(:has(.progress))");
        look("close_while_printing");
        Press("cancel");
        Press("cancel");
        user.Locate(".report");
        look("printed");
        Press("done");
        Press("library");
        Press("language");
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PageLayout,
                         testing::Values(Window{800, 600, false}, Window{1024, 768, false},
                                         Window{1366, 768, true}, Window{1366, 768, false},
                                         Window{1920, 1080, false}),
                         [](const auto& info) {
                             const Window& window = info.param;
                             return std::to_string(window.width) + "x" + std::to_string(window.height) +
                                    (window.restored ? "Restored" : "");
                         });

// The designer needs no module, but another page in the resource library may.
TEST_F(DesignerPage, AResourceLibrarysModuleIsServedAndInstantiates) {
    fs::copy_file(LIBRARY_WITH_MODULE, program.Folder() / "TessalyRes.so",
                  fs::copy_options::overwrite_existing);
    program.Launch();
    EXPECT_EQ(program.Evaluate("(await WebAssembly.instantiateStreaming(fetch('BrixLocalDesign.wasm')))"
                               ".instance.exports.answer()"),
              42);
}

}  // namespace
}  // namespace test
