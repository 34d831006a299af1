#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "paths/raster/raw_image.h"

namespace vorlen {

// A label's pictures in black and white, each made once for each level that an element asks for, so that
// every label of a sheet can show them without turning them again. The pictures themselves stay as they are.
class ThresholdedPictures {
public:
    // `picture` at `level`; a negative level is found from the picture. It stays valid until the next call.
    // Throws std::bad_alloc when memory is short, which fails the label like any drawing that runs out of it.
    const RawImage& Get(const RawImage& picture, int level);

    // The pictures are going away.
    void Clear();

private:
    std::map<std::pair<const RawImage*, int>, std::unique_ptr<RawImage>> m_pictures;
    std::int64_t m_pixels = 0;
};

}  // namespace vorlen
