#pragma once

#include "label/data/keys.h"
#include "paths/painter.h"

// Colours, outlines and fills, as all elements use them.
namespace vorlen {

// 0xBBGGRR; the top byte means nothing.
using Color = int;

constexpr Color kBlack = 0;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kNoFill = -1;

// Lines and lettering print black in monochrome, however light they are.
constexpr Color Ink(Color color, bool monochrome) {
    return monochrome ? kBlack : color;
}

// In monochrome a dark fill prints black and a light one not at all.
Color AreaFill(Color fill, bool monochrome);

struct PenRecord {
    int thickness = 0;
    Color color = kBlack;
    int style = 0;
};

bool ReadPen(const Keys& keys, PenRecord& record);

struct Pen {
    static Pen From(const PenRecord& record, int dpi);

    int width = 0;  // Pixels.
    Color color = kBlack;
    int style = 0;  // 1 to 4 are dashed.
};

// Saves the painter's state for a scope, and starts a new path.
class SavedState {
public:
    explicit SavedState(Painter& painter);
    SavedState(const SavedState&) = delete;
    ~SavedState();

private:
    cairo_t* m_context;
};

// Both leave the current path in place. A negative colour fills nothing, and an outline beyond the limits is
// left out.
void Fill(Painter& painter, Color color);
void Stroke(Painter& painter, const Pen& pen, bool monochrome);

// Replaces the current path. Nothing is filled when the path is beyond the limits.
void FillPath(Painter& painter, const PathLib::PathData& path, Color color);

// Whether what is drawn within `area`, in the painter's units, can reach a pixel inside the clip.
bool MayShow(Painter& painter, const PathLib::Rect& area);

// The same for lettering, which is drawn again and again: each glyph's pixels are kept from the last time
// it stood at that place within a pixel.
void FillLetters(Painter& painter, const PathLib::PathData& path, Color color);

// The same under a slanting clip. Left to itself, cairo cuts the path to such a clip, which takes minutes
// when many outlines overlap.
void FillPathThroughMask(Painter& painter, const PathLib::PathData& path, Color color);

void TraceLine(Painter& painter, double x1, double y1, double x2, double y2);
void TraceRoundedRectangle(Painter& painter, int width, int height, int radius);

}  // namespace vorlen
