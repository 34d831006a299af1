/*
 * Checks what loading makes of a label archive: the code returned for a faulty document, the
 * layout of the sheet, and which elements are kept. Documents are built by changing a few members
 * of valid JSON, packed into an archive and loaded into a label, whose paper and elements are then
 * inspected. A fault in the document or paper fails the whole load, whereas a faulty element is
 * just left out.
 */
#include <gmock/gmock.h>

#include "tests/label/opened_label.h"
#include "tests/support/zip_writer.h"

namespace test {
namespace {

using vorlen::ElementType;
using vorlen::Extent;

// At 203 dpi this is 400 x 240 pixels, since pixels are length * dpi / 2540: 5000 gives 399.6 and
// 3000 gives 239.8, both rounded.
constexpr std::string_view kPaper = R"({"width": 5000, "height": 3000, "dpi": 203, "language": "ZPL"})";

std::string Document(const std::string& paperChanges) {
    return R"({"version": 1, "paper": )" + With(kPaper, paperChanges) + "}";
}

TEST(Loading, GivesTheCodeOfTheFirstFault) {
    // Several documents have more than one fault, which fixes the order of the checks: version 2
    // with an array as paper gives -106, so the version is judged before the paper. Mistyped
    // "images" and "elements" are no fault. A width of 100 is the least accepted.
    const std::pair<std::string, int> cases[] = {
        {Document("{}"), 0},
        {Document(R"({"width": 100, "images": "3", "elements": 5})"), 0},
        {"", -102},
        {"{", -103},
        {"[]", -103},
        {"null", -104},
        {R"({"version": 1})", -104},
        {R"({"version": 1.0, "paper": {}})", -105},
        {R"({"version": 2, "paper": []})", -106},
        {R"({"version": 1, "paper": []})", -107},
        {R"({"version": 1, "paper": null})", -108},
        {Document(R"({"width": 99})"), -108},
        {Document(R"({"dpi": 0})"), -108},
        {Document(R"({"language": ""})"), -108},
    };
    vorlen::KDWContext label(&Fonts());
    for (const auto& [document, code] : cases) {
        // One label object takes all documents in turn, so a failed load must not affect the next.
        // The entry is found although its name is in capitals.
        EXPECT_EQ(label.LoadLabel(MakeZip({{"QZD.JSON", document}})), code) << document;
    }
    EXPECT_EQ(label.LoadLabel(MakeZip({{"other.json", Document("{}")}})), -102);
    EXPECT_EQ(label.LoadLabel(platform::AsBytes(Document("{}"))), -101);
    EXPECT_EQ(label.LoadLabel({}), -101);
}

TEST(Loading, LaysOutTheSheet) {
    // Lengths are rounded one by one and then added. In tenths, the height is 3 * 300 + 2 * 31 =
    // 962, as 30.5 rounds up, while rounding the sum of 9610 would give 961. The negative top
    // margin adds nothing. In pixels, the width is 8 + 400 + 16 + 400 + 8 = 832.
    OpenedLabel label(JsonOf(With(kPaper, R"({"row": 3, "column": 2, "left": 100, "right": 100, "top": -5,
                                              "colspacing": 200, "rowspacing": 305, "rotate": 450})")));
    vorlen::KPaper& paper = label.m_paper;
    EXPECT_EQ(paper.SheetTenths(), (Extent{1040, 962}));
    EXPECT_EQ(paper.SheetPixels(), (Extent{832, 768}));
    // Cells count from 0 along the rows, so 5 is the third row's second column: 8 + 400 + 16
    // across and 2 * (240 + 24) down.
    EXPECT_EQ(paper.CellOffset(5), (Extent{424, 528}));
    EXPECT_EQ(paper.Rotation(), 90);

    // A refused margin keeps its earlier value, which is why the offset of cell 0 still starts at
    // 8 below.
    EXPECT_FALSE(paper.SetMarginLeft(-1));
    EXPECT_TRUE(paper.SetMarginRight(0) && paper.SetMarginTop(1000) && paper.SetMarginBottom(25));
    EXPECT_EQ(paper.SheetPixels(), (Extent{824, 850}));
    EXPECT_EQ(paper.CellOffset(0), (Extent{8, 80}));

    // Values out of range do not fail the load. Rows and columns fall back to one and the rotation
    // to 0, so the sheet is the size of a single label.
    const OpenedLabel refused(JsonOf(With(kPaper, R"({"row": 101, "column": 0, "rotate": 45})")));
    EXPECT_EQ(refused.m_paper.SheetPixels(), (Extent{400, 240}));
    EXPECT_EQ(refused.m_paper.Rotation(), 0);
}

TEST(Loading, SkipsAnEntryThatLacksOrMistypesARequiredKey) {
    const std::vector<std::string> box{"x", "y", "width", "height"};
    const auto boxAnd = [&](std::vector<std::string> keys) {
        keys.insert(keys.end(), box.begin(), box.end());
        return keys;
    };
    // Keys that an element cannot do without, by type. "type" itself is needed throughout and is
    // added in the check below. Table entries need no width or height, since these follow from the
    // rows and columns.
    const std::map<int, std::vector<std::string>> required{
        {1, {"x1", "y1", "x2", "y2", "thickness"}},
        {2, boxAnd({"thickness"})},
        {3, boxAnd({"thickness"})},
        {4, boxAnd({"thickness"})},
        {5, {"x", "y", "row", "column", "rows", "columns", "thickness"}},
        {6, boxAnd({"src"})},
        {7, boxAnd({"autoSize", "fontSize", "text"})},
        {8, boxAnd({"autoSize", "fontSize", "text"})},
        {9, boxAnd({"pixelWidth", "pixelHeight", "text", "codeType"})},
        {10, boxAnd({"pixelWidth", "pixelHeight", "text", "codeType"})},
        {11, boxAnd({"data"})},
        {13, boxAnd({"thickness", "limit"})},
        {14,
         {"x", "y", "width", "rowHeight", "rowType", "rowCount", "borderWidth", "fontSize", "dataSource",
          "detail"}},
    };
    const Json::Value every = EveryElementLabel();
    for (const Json::Value& entry : every["elements"]) {
        // Type 12 has no entry in the map, so at() would throw for it.
        if (entry["type"] == 12) continue;
        for (const std::string& key : entry.getMemberNames()) {
            Json::Value paper = every;
            paper["elements"] = Json::arrayValue;
            // Two copies of the entry are tried together, one without the key and one with a real
            // number in its place. Both must vanish if the key is needed, and both must stay if it
            // is optional, so a mistyped optional key is ignored. Even where an integer is
            // expected, 100.0 does not pass.
            paper["elements"].append(entry).removeMember(key);
            paper["elements"].append(entry)[key] = 100.0;
            const bool needed = key == "type" || std::ranges::count(required.at(entry["type"].asInt()), key);
            EXPECT_EQ(OpenedLabel(paper, {EveryElementPicture()}).Elements().size(), needed ? 0 : 2)
                << "type " << entry["type"].asInt() << ", " << key;
        }
    }
}

TEST(Loading, SkipsInvalidEntriesAndReadsOn) {
    const std::string place = R"({"x": 0, "y": 0, "width": 9, "height": 9, "thickness": 1})";
    const std::string table =
        With(place, R"({"type": 5, "row": 1, "column": 1, "rows": [1], "columns": [1]})");
    const auto path = [&](const std::string& points) {
        return With(place,
                    R"({"type": 11, "data": {"width": 1.0, "height": 1.0, "points": [)" + points + "]}}");
    };
    const std::string invalid[] = {
        "null",
        "[3]",
        With(place, R"({"type": "3"})"),
        With(place, R"({"type": 12})"),
        With(place, R"({"type": 15})"),
        With(place, R"({"type": 3, "width": -1})"),
        With(place, R"({"type": 3, "x": 2147483648})"),
        With(place, R"({"type": 6, "src": 2})"),
        With(place, R"({"type": 7, "autoSize": true, "fontSize": 9, "text": ""})"),
        With(table, R"({"rows": [1, 1]})"),
        With(table, R"({"columns": [-1]})"),
        path(""),
        path(R"({"type": 0, "x": 5, "y": 5.5})"),
    };
    // These follow the invalid entry, so finding exactly these three shows that it was dropped and
    // reading went on. The image uses picture 3, which must keep its number although picture 2 is
    // junk.
    const std::string valid =
        table + "," + path(R"({"type": 9}, {"type": 4})") + "," + With(place, R"({"type": 6, "src": 3})");
    const platform::Bytes picture = EveryElementPicture();
    for (const std::string& entry : invalid) {
        const OpenedLabel label(SmallPaper(entry + "," + valid),
                                {picture, platform::ToBytes("junk"), picture});
        std::vector<ElementType> types;
        for (const auto& element : label.Elements()) types.push_back(element->GetType());
        EXPECT_THAT(types, testing::ElementsAre(ElementType::Table, ElementType::Path, ElementType::Image))
            << entry;
    }
}

TEST(Loading, KeepsLengthsInPixelsAndTenths) {
    const OpenedLabel label(MakePaper(5000, 5000, 300, R"([
        {"type": 1, "x1": 1000, "y1": 25, "x2": -25, "y2": 2000, "thickness": 99},
        {"type": 5, "x": 100, "y": 0, "row": 2, "column": 2, "rows": [14, 14], "columns": [1000, 2000], "thickness": 0},
        {"type": 14, "x": 0, "y": 100, "width": 1000, "rowHeight": 500, "rowType": 0, "rowCount": 2,
         "borderWidth": 0, "fontSize": 1, "dataSource": "rows", "detail": "[]"}])"));
    // Tenths of a millimetre, with halves rounded away from zero: 25 becomes 3 and -25 becomes -3.
    // Table rows are rounded singly, so 14 and 14 give 1 + 1 = 2. The last element is three rows
    // high for a rowCount of 2: 10 + 3 * 50 = 160.
    const vorlen::Rect logical[] = {{-3, 3, 100, 200}, {10, 0, 310, 2}, {0, 10, 100, 160}};
    // Pixels at 300 dpi after the shift by (1, 2), which leaves the logical rectangle alone. The
    // table's right edge is 12 + 118 + 236 + 1 = 367.
    const vorlen::Rect moved[] = {{-2, 5, 119, 238}, {13, 2, 367, 6}, {1, 14, 119, 191}};
    ASSERT_EQ(label.Elements().size(), 3);
    for (int i = 0; const auto& element : label.Elements()) {
        element->Offset(1, 2);
        EXPECT_EQ(element->GetLogicalRect(), logical[i]);
        EXPECT_EQ(element->GetDeviceRect(), moved[i++]);
    }
}

TEST(Loading, GivesEachFieldTheFlowOfItsFirstElement) {
    const auto text = [](std::string_view changes) {
        return With(R"({"type": 7, "x": 0, "y": 0, "width": 9, "height": 9, "autoSize": true, "fontSize": 9,
                        "text": "x"})",
                    changes);
    };
    OpenedLabel label(SmallPaper(text(R"({"dataSource": "n", "flowId": "B"})") + "," +
                                 text(R"({"dataSource": "n", "flowId": "A"})") + "," +
                                 text(R"({"flowId": "C"})")));
    // "n" appears once, under "B", because the first element that uses the field decides. "C" is
    // missing since its element is bound to no field.
    EXPECT_EQ(JsonOf(label.BuildFlowDataSource().value()),
              JsonOf(R"([{"flow_id": "B", "datasource": ["n"]}])"));

    // Loading again replaces the elements. A bound field without a flow yields no value rather
    // than an empty list.
    ASSERT_EQ(label.LoadLabel(MakeLabelArchive(SmallPaper(text(R"({"dataSource": "n"})")))), 0);
    EXPECT_EQ(label.Elements().size(), 1);
    EXPECT_FALSE(label.BuildFlowDataSource());
}

}  // namespace
}  // namespace test
