#include "label/thresholded_pictures.h"

#include <algorithm>
#include <new>

#include "label/limits.h"

namespace vorlen {

const RawImage& ThresholdedPictures::Get(const RawImage& picture, int level) {
    const std::pair key{&picture, std::max(level, -1)};
    if (const auto found = m_pictures.find(key); found != m_pictures.end()) return *found->second;

    // Elements may ask for any number of levels: beyond the room of the pictures themselves, start again.
    const std::int64_t pixels = std::int64_t{picture.Width()} * picture.Height();
    if (m_pixels + pixels > kMaxLabelPicturePixels) Clear();
    std::unique_ptr<RawImage> made = picture.Thresholded(level);
    if (!made) throw std::bad_alloc();
    m_pixels += pixels;
    return *m_pictures.emplace(key, std::move(made)).first->second;
}

void ThresholdedPictures::Clear() {
    m_pictures.clear();
    m_pixels = 0;
}

}  // namespace vorlen
