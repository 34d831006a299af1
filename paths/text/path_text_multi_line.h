#pragma once

#include "paths/text/path_text.h"

namespace PathLib {

// Lines that end at line feeds and, unless the box is auto-sized, at its right edge.
class PathTextMultiLine final : public PathText {
public:
    using PathText::PathText;

    void Resize(double width, double height) override;
    void Layout(bool storeWidth) override;
};

}  // namespace PathLib
