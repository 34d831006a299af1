/*
 * Tests RawImage by painting one-row images over a known background with cairo and comparing the
 * pixels that result. ImageOf takes colours that are not multiplied by their alpha, while cairo
 * paints premultiplied ones, so the conversion is covered too. The rounding and grey helpers are
 * checked at the end.
 */
#include "paths/raster/raw_image.h"

#include <gmock/gmock.h>

#include "paths/numeric.h"
#include "paths/painter.h"

namespace {

using platform::kBlack;
using platform::kWhite;
using platform::Pixel;
using testing::ElementsAre;

std::unique_ptr<RawImage> ImageOf(const std::vector<Pixel>& straight) {
    auto bitmap = platform::Bitmap::Create(static_cast<int>(straight.size()), 1).value();
    std::ranges::copy(straight, bitmap.Pixels().begin());
    return BitmapToRawImage(std::move(bitmap));
}

std::vector<Pixel> PaintedOver(Pixel background, const RawImage& image) {
    auto bitmap = platform::Bitmap::Create(image.Width(), 1).value();
    bitmap.Fill(background);
    const Painter painter = Painter::Over(bitmap).value();
    cairo_set_source_surface(painter.Context(), image.Surface(), 0, 0);
    cairo_paint(painter.Context());
    return {bitmap.Pixels().begin(), bitmap.Pixels().end()};
}

TEST(RawImage, CompositesCorrectlyBeforeAndAfterThresholding) {
    const auto image = ImageOf({0x00FFFFFF, 0x80FF0000, 0x20C8C8C8, 0xFF808080});
    // 0x80FF0000 covers 128/255 of the blue, leaving red 0x80 and blue 0x7F. In 0x20C8C8C8 the
    // grey 200 shrinks to 200 * 32 / 255 = 25, or 0x19, and 25 + 223 gives blue 0xF8.
    EXPECT_THAT(PaintedOver(0xFF0000FF, *image), ElementsAre(0xFF0000FF, 0xFF80007F, 0xFF1919F8, 0xFF808080));

    // The faint light grey turns white although its premultiplied colour is dark.
    const auto blackAndWhite = ElementsAre(0xFF0000FF, 0xFF00007F, 0xFF2020FF, kWhite);
    EXPECT_THAT(PaintedOver(0xFF0000FF, *image->Thresholded(128)), blackAndWhite);
    // Thresholded returned a new image and left this one alone; Threshold below changes it in
    // place.
    EXPECT_THAT(PaintedOver(0xFF0000FF, *image), ElementsAre(0xFF0000FF, 0xFF80007F, 0xFF1919F8, 0xFF808080));
    EXPECT_TRUE(image->Threshold(128));
    // A level of 256 is refused, and the image stays as the call before left it.
    EXPECT_FALSE(image->Threshold(256));
    EXPECT_THAT(PaintedOver(0xFF0000FF, *image), blackAndWhite);
}

TEST(RawImage, FindsTheAutomaticLevel) {
    const struct {
        int blacks, whites, level;
    } kCases[] = {{10000, 0, 2}, {0, 10000, 254}, {5000, 5000, 14}, {1, 0, 1}};
    for (const auto& [blacks, whites, level] : kCases) {
        std::vector<Pixel> pixels(blacks, kBlack);
        pixels.resize(blacks + whites, kWhite);
        const auto image = ImageOf(pixels);
        EXPECT_EQ(image->AutoThreshold(), level);
        image->Threshold(-1);
        // Pure black and white pixels must come through unchanged, even when the image has only
        // one of them.
        EXPECT_EQ(PaintedOver(0, *image), pixels);
    }
}

TEST(RawImage, IsNotMadeOfWhatCairoCannotPaint) {
    // cairo's image surfaces are limited to 32767 pixels a side.
    EXPECT_EQ(ImageOf(std::vector<Pixel>(40000)), nullptr);
    EXPECT_EQ(DecodeImageBytes(platform::AsBytes("no picture")), nullptr);
}

TEST(Numeric, RoundsHalvesAwayFromZeroAndWeighsColours) {
    EXPECT_THAT((std::array{RoundHalfAway(2.5), RoundHalfAway(-2.5), RoundHalfAway(-0.4)}),
                ElementsAre(3, -3, 0));
    // The weights are 0.299, 0.587 and 0.114: 255 times each is 76.2, 149.7 and 29.1, rounded to
    // 76, 150 and 29.
    EXPECT_THAT((std::array{GreyLevel(255, 0, 0), GreyLevel(0, 255, 0), GreyLevel(0, 0, 255)}),
                ElementsAre(76, 150, 29));
}

}  // namespace
