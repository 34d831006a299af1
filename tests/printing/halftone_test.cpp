#include "platform/printing/halftone.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <bit>

#include "label/document.h"
#include "label/printing/placement.h"
#include "platform/json/json.h"
#include "tests/support/fonts.h"
#include "tests/support/sample_labels.h"

namespace vorlen {
namespace {

using platform::Bitmap;
using platform::Bytes;
using platform::Page;
using platform::Pixel;
using platform::Size;

// Bayer's matrix, as it is published.
constexpr int kBayer[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},    {48, 16, 56, 24, 50, 18, 58, 26}, {12, 44, 4, 36, 14, 46, 6, 38},
    {60, 28, 52, 20, 62, 30, 54, 22}, {3, 35, 11, 43, 1, 33, 9, 41},    {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},   {63, 31, 55, 23, 61, 29, 53, 21},
};

// Every dot on its own, the plain way: the page painted by cairo, and each grey looked up afresh for every
// neighbour that needs it. A picture in place has its own first and last rows for neighbours beyond them; a
// page is painted in bands of 128 rows with a neighbour row on each side, since cairo places a scaled picture
// a little differently at each band's offset.
Bytes PlainHalftone(const Page& page, Size area) {
    constexpr int kBandRows = 128;
    const cairo_matrix_t& m = page.placement;
    const bool inPlace = m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == 0 && m.y0 == 0;
    const int width = inPlace ? std::min(page.picture.Width(), area.width) : area.width;
    const int height = inPlace ? std::min(page.picture.Height(), area.height) : area.height;
    Bitmap band = Bitmap::Create(area.width, kBandRows + 2).value();
    const auto paint = [&](int top) {
        band.Fill(platform::kWhite);
        const platform::Surface surface = band.MakeSurface();
        const platform::Context context(cairo_create(surface.get()));
        cairo_translate(context.get(), 0, 1 - top);
        page.Paint(context.get());
    };
    int top = 0;
    const auto grey = [&](int x, int y) {
        x = std::clamp(x, 0, width - 1);
        const Pixel pixel = inPlace ? page.picture.Row(std::clamp(y, 0, page.picture.Height() - 1))[x]
                                    : band.Row(y - top + 1)[x];
        return (77 * platform::Red(pixel) + 150 * platform::Green(pixel) + 29 * platform::Blue(pixel)) >> 8;
    };

    Bytes dots(static_cast<std::size_t>(platform::BytesPerRow(area)) * area.height);
    for (int y = 0; y < height; ++y) {
        if (!inPlace && y % kBandRows == 0) paint(top = y);
        for (int x = 0; x < width; ++x) {
            const int g = grey(x, y), left = grey(x - 1, y), right = grey(x + 1, y), up = grey(x, y - 1),
                      down = grey(x, y + 1);
            const auto [darkest, lightest] = std::minmax({g, left, right, up, down});
            const bool inked = lightest - darkest < 120
                                   ? g < 4 * kBayer[y % 8][x % 8] + 2
                                   : 2 * g < darkest + lightest + (left + up - right - down) / 64;
            if (inked) dots[y * platform::BytesPerRow(area) + x / 8] |= 0x80 >> x % 8;
        }
    }
    return dots;
}

int DifferingDots(const Bytes& a, const Bytes& b) {
    int count = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        count += std::popcount<unsigned>(a[i] ^ b[i]);
    return count;
}

// The shipping label's letters have smoothed edges, which the halftone keeps sharp by looking at the
// neighbours of each dot: so every way of laying the sheet on the paper must give the plain way's dots.
TEST(Halftone, GivesThePlainWaysDotsForTheShippingLabelLaidAnyWay) {
    KDWContext label(&test::Fonts());
    ASSERT_EQ(label.LoadLabel(test::MakeLabelArchive(test::ShippingLabel())), 0);
    const Bitmap sheet =
        label.ComposeSheet(false, platform::StyledJson(test::ShippingRecord()), false).value();
    const Size size = {sheet.Width(), sheet.Height()};
    ASSERT_GT(std::ranges::count_if(
                  sheet.Pixels(),
                  [](Pixel pixel) { return pixel != platform::kWhite && pixel != platform::kBlack; }),
              1000);

    struct Case {
        const char* name;
        cairo_matrix_t placement;
        Size area;
    };
    std::vector<Case> cases;
    for (const int rotation : {0, 90, 180, 270}) {
        const Size turned = rotation % 180 ? Size{size.height, size.width} : size;
        const Size cropped = {turned.width - 37, turned.height - 61};
        cases.push_back({"in place", PlaceSheet(size, rotation), turned});
        cases.push_back({"cropped", PlaceSheet(size, rotation), cropped});
        cases.push_back({"adapted", AdaptSheet(size, rotation, {1654, 2339}), {1654, 2339}});
        cases.push_back({"reduced", AdaptSheet(size, rotation, cropped), cropped});
    }
    // Moved by whole dots, and mirrored: partly off the paper, and short of it on the other side.
    cases.push_back({"moved", {1, 0, 0, 1, -13, 29}, size});
    cases.push_back({"mirrored", {-1, 0, 0, 1, size.width - 21.0, -7}, size});
    cases.push_back({"turned and moved", {0, 1, -1, 0, size.height + 40.0, -50}, {size.height, size.width}});
    // Whole numbers, and a determinant of one, but no turn.
    cases.push_back({"sheared", {1, 1, 1, 0, 0, 0}, size});

    for (const Case& c : cases) {
        const Page page = {sheet, c.placement};
        SCOPED_TRACE(testing::Message() << c.name << ", " << c.placement.xx << " " << c.placement.xy << " "
                                        << c.placement.yx << " " << c.placement.yy);
        const std::optional<Bytes> dots = platform::Halftone(page, c.area);
        ASSERT_TRUE(dots);
        const Bytes plain = PlainHalftone(page, c.area);
        ASSERT_EQ(dots->size(), plain.size());
        EXPECT_EQ(DifferingDots(*dots, plain), 0);
    }
}

}  // namespace
}  // namespace vorlen
