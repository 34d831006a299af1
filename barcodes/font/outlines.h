#pragma once

#include <span>

#include "paths/model/path_node.h"

// The data of the built-in font. The build makes them with make_outlines.py.
namespace BarcodeLib {

struct OutlineStep {
    PathLib::PathNode::Kind kind;  // MoveTo, LineTo or ConicTo.
    float x;
    float y;
    float controlX = 0;
    float controlY = 0;
};

struct Outline {
    double advance;
    std::span<const OutlineStep> steps;
};

constexpr char32_t kFirstOutline = ' ';
constexpr char32_t kLastOutline = 127;
extern const Outline kOutlines[kLastOutline - kFirstOutline + 1];

}  // namespace BarcodeLib
