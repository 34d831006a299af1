#include "label/thumbnail.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include "label/document.h"

namespace vorlen {
namespace {

// A label's thumbnail is drawn whole, as it always was; a larger picture, such as a probe of many texts, in
// strips. A strip opens the label anew, which costs about as much as drawing half a million pixels.
constexpr std::int64_t kMinPixelsInStrips = 2'000'000;
constexpr std::int64_t kPixelsPerStrip = 1 << 19;
constexpr int kMaxStrips = 8;

}  // namespace

std::optional<platform::Bitmap> DrawThumbnail(platform::ByteView archive, const PathLib::PathFontMap& fonts) {
    KDWContext first(&fonts);
    if (first.LoadLabel(archive) != 0) return std::nullopt;
    const Extent size = first.m_paper.LabelPixels();
    const std::int64_t pixels =
        std::max<std::int64_t>(0, size.width) * std::max<std::int64_t>(0, size.height);
    const int threads = static_cast<int>(std::min<unsigned>(kMaxStrips, std::thread::hardware_concurrency()));
    const int most = std::max(1, std::min(threads, static_cast<int>(size.height)));
    const int count = pixels < kMinPixelsInStrips
                          ? 1
                          : static_cast<int>(std::clamp<std::int64_t>(pixels / kPixelsPerStrip, 1, most));
    // Pictures are scaled from the rows of a strip, and each document would keep them decoded.
    if (count == 1 || first.HasPictures()) return first.RenderBitmap(true, true, {});

    std::optional<platform::Bitmap> picture = MakeBitmap(size);
    if (!picture) return std::nullopt;
    const auto rows = [&](int strip) { return static_cast<int>(size.height * strip / count); };
    std::atomic<bool> drawn = true;
    // With no document, the strip opens one of its own.
    const auto draw = [&](int strip, KDWContext* document) {
        try {
            std::optional<KDWContext> own;
            if (!document && own.emplace(&fonts).LoadLabel(archive) == 0) document = &*own;
            if (!document || !document->RenderRows(*picture, rows(strip), rows(strip + 1), true, true, {}))
                drawn = false;
        } catch (const std::exception&) {
            drawn = false;
        }
    };
    {
        std::vector<std::jthread> others;
        int next = 1;
        try {
            for (; next < count; ++next) others.emplace_back(draw, next, nullptr);
        } catch (const std::system_error&) {
            // No more threads: this one draws what is left.
        }
        for (; next < count; ++next) draw(next, &first);
        draw(0, &first);
    }
    return drawn ? std::move(picture) : std::nullopt;
}

}  // namespace vorlen
