#pragma once

#include "paths/text/path_text.h"

namespace PathLib {

// One line, whose height is the height of its box.
class PathTextSingleLine final : public PathText {
public:
    using PathText::PathText;

    void Resize(double width, double height) override;
    void Layout(bool storeWidth) override;
};

}  // namespace PathLib
