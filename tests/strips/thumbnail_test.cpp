#include "label/thumbnail.h"

#include <string>
#include <vector>

#include "tests/label/opened_label.h"

namespace test {
namespace {

using platform::Bitmap;

// Texts that strips cut anywhere: clipped and not, turned, slanted, inverse, bound.
const std::string kTexts = R"(
    {"type": 8, "x": 3, "y": 5, "width": 150, "height": 61, "autoSize": false, "fontSize": 24,
     "text": "广东省深圳市南山区 Flat 12, 221B Long Harbour Road", "fill": 16711935},
    {"type": 8, "x": 40, "y": 70, "width": 90, "height": 50, "autoSize": false, "fontSize": 19, "orient": 30,
     "text": "Slanted and cut by its box", "inverse": true},
    {"type": 7, "x": 10, "y": 120, "width": 1, "height": 1, "autoSize": true, "fontSize": 33, "italic": true,
     "text": "jyf reaches past", "orient": 90},
    {"type": 7, "x": 60, "y": 150, "width": 130, "height": 30, "autoSize": false, "fontSize": 28,
     "text": "fallback", "dataSource": "t", "charSpacing": 3},
    {"type": 3, "x": 120, "y": 20, "width": 70, "height": 90, "thickness": 3, "fill": 15790320})";

// Where strips of rows end: of different heights, and of one row.
std::vector<std::vector<int>> StripsOf(int height) {
    const int middle = height / 2;
    return {{0, 1, middle, middle + 1, height - 7, height}, {0, height / 3, height * 2 / 3, height}};
}

// Each strip is drawn by a document of its own, as the threads of a large thumbnail do.
TEST(Thumbnail, APictureDrawnInStripsHasThePixelsOfTheWhole) {
    struct Case {
        const char* name;
        Json::Value paper;
        std::vector<platform::Bytes> pictures;
        std::string data;
    };
    const Case cases[] = {
        // But its picture, which is scaled from the rows that a strip needs, and so not drawn in strips.
        {"every kind", EveryElementLabel(), {}, platform::StyledJson(EveryElementRecord())},
        {"shipping", ShippingLabel(), {}, platform::StyledJson(ShippingRecord(3))},
        {"texts", SmallPaper(kTexts), {}, R"({"t": "bound and too long for the box"})"},
    };
    for (const Case& each : cases) {
        OpenedLabel label(each.paper, each.pictures);
        const Bitmap whole = label.RenderBitmap(true, true, each.data).value();
        for (const std::vector<int>& ends : StripsOf(whole.Height())) {
            Bitmap picture = vorlen::MakeBitmap({whole.Width(), whole.Height()}).value();
            for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
                EXPECT_TRUE(OpenedLabel(each.paper, each.pictures)
                                .RenderRows(picture, ends[i], ends[i + 1], true, true, each.data));
            }
            EXPECT_TRUE(SamePixels(picture, whole)) << each.name << ", " << ends.size() - 1 << " strips";
        }
    }
}

// Many paragraphs, as the print view's probe draws them, on a picture large enough to be drawn in strips.
TEST(Thumbnail, ALargeOneDrawnOnSeveralThreadsIsTheWholePicture) {
    std::string elements;
    for (int i = 0; i < 300; ++i) {
        elements += R"({"type": 8, "autoSize": false, "fontSize": 21, "fill": 16711935, "x": )" +
                    std::to_string(i % 30 * 97 - 20) + R"(, "y": )" + std::to_string(i / 30 * 83 - 15) +
                    R"(, "width": 121, "height": 60, "text": "南山区粤海街道 )" + std::to_string(i * 7919) +
                    R"( Harbour Road"},)";
    }
    elements += R"({"type": 7, "x": 5, "y": 400, "width": 1, "height": 1, "autoSize": true, "fontSize": 90,
                   "text": "One line across all the strips, and more"})";
    const Json::Value paper = MakePaper(2900, 820, kDotPerUnit, "[" + elements + "]");
    const Bitmap whole = OpenedLabel(paper).RenderBitmap(true, true, {}).value();
    const auto striped = vorlen::DrawThumbnail(MakeLabelArchive(paper), Fonts());
    ASSERT_TRUE(striped);
    EXPECT_TRUE(SamePixels(*striped, whole));
}

}  // namespace
}  // namespace test
