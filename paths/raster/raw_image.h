#pragma once

#include <memory>

#include "platform/graphics/picture_decoder.h"

// A picture of a label, ready for cairo to paint.
class RawImage {
public:
    // Takes straight pixels. Use BitmapToRawImage, which also checks that cairo can paint them.
    explicit RawImage(platform::Bitmap straight);

    int Width() const { return m_bitmap.Width(); }
    int Height() const { return m_bitmap.Height(); }
    const platform::Bitmap& Bitmap() const { return m_bitmap; }
    cairo_surface_t* Surface() const { return m_surface.get(); }

    // Turns pixels of at least that grey level white and all others black, keeping their alpha. A negative
    // level asks for AutoThreshold(). It works once; false after that.
    bool Threshold(int level);

    // The level that best splits the picture into dark and light (Otsu's method).
    int AutoThreshold() const;

    // A copy, turned as Threshold(level) would turn this picture. Null when memory is short.
    std::unique_ptr<RawImage> Thresholded(int level) const;

private:
    RawImage(platform::Bitmap premultiplied, platform::Bytes greys);

    platform::Bitmap m_bitmap;
    platform::Bytes m_greys;  // Of the straight colours, which premultiplying loses.
    platform::Surface m_surface;
    bool m_thresholded = false;
};

// Null when cairo cannot paint a picture of that size.
std::unique_ptr<RawImage> BitmapToRawImage(platform::Bitmap straight);

// Null for what is no picture file, holds more than `maxPixels` or takes longer than `maxTime` to decode.
std::unique_ptr<RawImage> DecodeImageBytes(platform::ByteView bytes,
                                           std::int64_t maxPixels = platform::kMaxPicturePixels,
                                           std::chrono::nanoseconds maxTime = platform::kMaxPictureTime);
