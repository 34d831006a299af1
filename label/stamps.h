#pragma once

#include <map>
#include <vector>

#include "label/canvas.h"
#include "label/elements/element.h"

namespace vorlen {

// The pixels of elements that are the same on every label of a sheet. Filling outlines is nearly all that a
// label costs, and on white paper it gives the same pixels each time, so they are copied instead.
class Stamps {
public:
    // Like Canvas::Draw. All canvases must have one size.
    bool Draw(const Canvas& canvas, const KElement& element, const Drawing& drawing);

private:
    struct Stamp {
        Area area{};
        std::vector<platform::Pixel> pixels;  // Empty until it has been drawn on white.
    };

    std::map<const KElement*, Stamp> m_stamps;
    std::size_t m_keptPixels = 0;
};

}  // namespace vorlen
