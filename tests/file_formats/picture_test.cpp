/*
 * Decodes sample files, generated pictures and PNGs that the encoder has just written, and
 * compares size, single pixels or whole bitmaps. Samples are read through one helper, which also
 * takes the limit on pixels. A bitmap that is drawn on holds premultiplied colours, whereas
 * decoded pictures are expected with straight ones, so the round trips convert before they
 * compare. Refusals are tested for their cost as well as their result.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <ranges>

#include "platform/graphics/picture_decoder.h"
#include "platform/graphics/picture_encoder.h"
#include "tests/support/costly_pictures.h"
#include "tests/support/files.h"

namespace platform {
namespace {

std::optional<Bitmap> Decode(const std::string& name, std::int64_t maxPixels = kMaxPicturePixels) {
    const std::string file = test::ReadFile(SAMPLES + name);
    // A missing sample would be refused just like a bad one, and the tests that expect a refusal
    // would pass for the wrong reason.
    EXPECT_FALSE(file.empty()) << name;
    return DecodePicture(AsBytes(file), maxPixels);
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // This is a high-water mark for the whole process, in kilobytes on Linux. It never falls, so a
    // difference shows growth beyond the earlier peak.
    return usage.ru_maxrss;
}

TEST(Pictures, FiveFormatsDecodeAndNoOthers) {
    for (const std::string extension : {"png", "jpg", "bmp", "gif", "tif"}) {
        SCOPED_TRACE(extension);
        const auto picture = Decode("orange." + extension);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), 16);
        EXPECT_EQ(picture->Height(), 8);
        EXPECT_EQ(Alpha(picture->Row(7)[15]), 255);
        EXPECT_NEAR(Red(picture->Row(7)[15]), 255, 2);
        EXPECT_NEAR(Green(picture->Row(7)[15]), 128, 2);
        // One pixel below the 128 that the picture has, so the limit itself is still allowed.
        EXPECT_FALSE(Decode("orange." + extension, 16 * 8 - 1));
    }
    EXPECT_FALSE(Decode("orange.ico"));
    EXPECT_FALSE(Decode("orange.ppm"));
    EXPECT_FALSE(DecodePicture(AsBytes("\x89PNG and then nothing")));

    // Red, 0xC8, is greater than alpha, 0x80, which a premultiplied pixel can't have. The keyed
    // samples keep their white although they are fully transparent.
    EXPECT_EQ(Decode("translucent.png")->Row(0)[0], 0x80C86432);
    EXPECT_EQ(Decode("keyed.png")->Row(0)[0], 0x00FFFFFFu);
    EXPECT_EQ(Decode("keyed.gif")->Row(0)[0], 0x00FFFFFFu);
}

TEST(Pictures, AHugeClaimIsRefusedBeforeItCostsMemory) {
    const long before = PeakKilobytes();
    for (const std::string extension : {"png", "jpg", "bmp", "gif", "tif"}) {
        EXPECT_FALSE(Decode("huge." + extension)) << extension;
        EXPECT_LT(PeakKilobytes() - before, 100'000) << extension;
    }
    EXPECT_FALSE(Decode("huge-frame.gif"));
}

// Every scan of a progressive JPEG costs a pass over the whole picture, and every frame of an animation costs
// time, however few their bytes.
TEST(Pictures, TakeTheirTimeAndOnlyTheFirstFrame) {
    // Seven times the side makes each pass 49 times as costly, so the same number of scans is
    // refused here and accepted at 1000. Scans that carry nothing leave the picture at middle
    // grey.
    EXPECT_FALSE(DecodePicture(AsBytes(test::JpegOfEmptyScans(7000, 100))));
    const auto smaller = DecodePicture(AsBytes(test::JpegOfEmptyScans(1000, 100)));
    ASSERT_TRUE(smaller);
    EXPECT_EQ(smaller->Width(), 1000);
    EXPECT_EQ(smaller->Row(999)[999], 0xFF808080);

    const std::string first = test::GifFrames(1);
    // Each starts with a good frame, and whatever follows must neither spoil nor delay it. The
    // explicit lengths are needed because a zero byte would otherwise end the string.
    const std::string animations[] = {
        test::GifFrames(100'000) + ";",
        first + "and then no frame",
        first + std::string(",\0\0\0\0\xFF\xFF\xFF\xFF\0\x02\x02\x0C\x01\0;", 16),
        first + std::string(",\0\0", 3),
    };
    for (const std::string& animation : animations) {
        const auto picture = DecodePicture(AsBytes(animation));
        EXPECT_TRUE(picture && picture->Width() == 1 && picture->Row(0)[0] == kBlack)
            << &animation - animations;
    }
}

TEST(Pictures, PngIsWrittenWithStraightColours) {
    auto bitmap = Bitmap::Create(2, 2).value();
    bitmap.Fill(0xFF102030);
    // Stored premultiplied, and expected back as the straight 0x80FF0000 at index 2, the start of
    // the second row.
    bitmap.Row(1)[0] = Premultiplied(0x80FF0000);
    const auto read = DecodePicture(FindPictureEncoder("image/png")(bitmap).value());
    ASSERT_TRUE(read);
    EXPECT_TRUE(
        std::ranges::equal(read->Pixels(), std::array{0xFF102030, 0xFF102030, 0x80FF0000, 0xFF102030}));
}

// One of more than two million pixels is deflated in pieces, on several threads, that join into one stream.
TEST(Pictures, ALargePngReadsBackPixelForPixel) {
    auto bitmap = Bitmap::Create(1999, 1201).value();
    // A fixed seed gives the same picture on each run. Every third row is plain white, so the data
    // mixes stretches that compress well with noise.
    std::uint32_t draw = 1;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (Pixel& pixel : bitmap.Row(y)) {
            draw = draw * 1103515245 + 12345;
            pixel = y % 3 == 0 ? kWhite : Premultiplied(draw);
        }
    }
    const auto read = DecodePicture(EncodePng(bitmap).value());
    ASSERT_TRUE(read);
    // Premultiplying rounds, so the drawn values can't be recovered exactly. The comparison is
    // therefore with what the bitmap holds, made straight.
    EXPECT_TRUE(std::ranges::equal(read->Pixels(), bitmap.Pixels() | std::views::transform(Straight)));
}

}  // namespace
}  // namespace platform
