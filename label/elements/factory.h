#pragma once

#include <memory>

#include "label/archive.h"
#include "label/elements/element.h"
#include "label/thresholded_pictures.h"
#include "paths/fonts/path_font_map.h"

namespace vorlen {

// What a label gives its elements. The fonts and the pictures must outlive them.
struct ElementSupplies {
    int dpi;
    const PathLib::PathFontMap* fonts;
    const Pictures& pictures;
    ThresholdedPictures& blackAndWhite;
};

// The element of one entry of a label's "elements". Null when the entry is not valid, is too large to draw or
// names a picture that is not there.
std::unique_ptr<KElement> MakeElement(const Json::Value& entry, const ElementSupplies& supplies);

}  // namespace vorlen
