/*
 * Turns colours, pens and paths into cairo calls for the elements. Callers trace a path in the
 * painter, then use Fill and Stroke, which share that path; FillPath, FillLetters and
 * FillPathThroughMask bring a path of their own instead. Paths are measured against limits before
 * cairo draws them, so any scaling must be in place before these calls.
 */
#include "label/elements/ink.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "label/length.h"
#include "label/limits.h"
#include "paths/coverage_cache.h"
#include "paths/numeric.h"

namespace vorlen {
namespace {

constexpr int kDarkBelow = 128;

// Lengths on and off, in line widths.
std::vector<double> DashPattern(int style) {
    switch (style) {
        case 1: return {6, 2, 2, 2, 2};
        case 2: return {1, 1};
        case 3: return {3, 2, 1, 2};
        case 4: return {3, 1, 1, 1, 1, 1};
        default: return {};
    }
}

// Curves come flattened into straight pieces, whose lengths add up in the painter's current units;
// a piece of 3 by 4 adds 5. A closing edge adds nothing.
double CurrentPathLength(cairo_t* context) {
    const platform::Handle<cairo_path_t, cairo_path_destroy> path(cairo_copy_path_flat(context));
    double length = 0, x = 0, y = 0;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_type_t type = path->data[i].header.type;
        // A close entry has no point after its header, so reading one would hit the next entry.
        if (type == CAIRO_PATH_CLOSE_PATH) continue;
        const auto& point = path->data[i + 1].point;
        if (type == CAIRO_PATH_LINE_TO) length += std::hypot(point.x - x, point.y - y);
        x = point.x;
        y = point.y;
    }
    return length;
}

bool IsFillable(cairo_t* context, const PathLib::PathData& path) {
    const auto [box, travel] = path.Measure();
    cairo_matrix_t toDevice;
    cairo_get_matrix(context, &toDevice);
    // These names follow the member order of cairo_matrix_t, where yx comes before xy.
    const auto [xx, yx, xy, yy, x0, y0] = toDevice;

    // Scaled up, even the painter's half-pixel shift can go too far.
    const double x = std::max(std::abs(box.x), std::abs(box.x + box.width)) + 1;
    const double y = std::max(std::abs(box.y), std::abs(box.y + box.height)) + 1;
    // A unit step along x and one along y grow to these two lengths on the device. At scale 2, a
    // box of 99 by 49 from the origin reaches 100 * 2 + 50 * 2 = 300.
    return x * std::hypot(xx, yx) + y * std::hypot(xy, yy) < kMaxPathReach &&
           travel.width * std::abs(yx) + travel.height * std::abs(yy) < kMaxRowCrossings;
}

void SetColor(Painter& painter, Color color) {
    painter.SetColor(color, color >> 8, color >> 16);
}

}  // namespace

// A grey level of 127 gives black and one of 128 no fill. In colour the fill comes back as it was.
Color AreaFill(Color fill, bool monochrome) {
    if (!monochrome || fill < 0) return fill;
    return GreyLevel(fill & 0xFF, fill >> 8 & 0xFF, fill >> 16 & 0xFF) < kDarkBelow ? kBlack : kNoFill;
}

bool ReadPen(const Keys& keys, PenRecord& record) {
    keys.Read("color", record.color, kPositive);
    keys.Read("style", record.style, kPositive);
    return keys.Read("thickness", record.thickness, kNotNegative);
}

Pen Pen::From(const PenRecord& record, int dpi) {
    return {ElementLength(record.thickness, dpi).device, record.color, record.style};
}

// cairo_save does not cover the path, so it is cleared here, and what the scope traces is still
// there after the restore.
SavedState::SavedState(Painter& painter) : m_context(painter.Context()) {
    cairo_save(m_context);
    cairo_new_path(m_context);
}

SavedState::~SavedState() {
    cairo_restore(m_context);
}

// Curves stay within their points, and the painter moves every point by half a pixel. A pixel that is
// touched gets some ink; one more is for rounding.
bool MayShow(Painter& painter, const PathLib::Rect& area) {
    cairo_t* context = painter.Context();
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const double x : {area.x, area.x + area.width}) {
        for (const double y : {area.y, area.y + area.height}) {
            double deviceX = x - 0.5, deviceY = y - 0.5;
            cairo_user_to_device(context, &deviceX, &deviceY);
            left = std::min(left, deviceX), right = std::max(right, deviceX);
            top = std::min(top, deviceY), bottom = std::max(bottom, deviceY);
        }
    }
    double clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
    cairo_save(context);
    // Clip extents come in the units of the current matrix; with the identity they are device
    // pixels, as the corners are.
    cairo_identity_matrix(context);
    cairo_clip_extents(context, &clipLeft, &clipTop, &clipRight, &clipBottom);
    cairo_restore(context);
    return left - 1 < clipRight && clipLeft < right + 1 && top - 1 < clipBottom && clipTop < bottom + 1;
}

void Fill(Painter& painter, Color color) {
    if (color < 0) return;
    SetColor(painter, color);
    cairo_fill_preserve(painter.Context());
}

void Stroke(Painter& painter, const Pen& pen, bool monochrome) {
    if (pen.width < 1) return;
    std::vector<double> dashes = DashPattern(pen.style);
    const double length = CurrentPathLength(painter.Context());
    // A line has an edge on both sides, so its length counts twice. Dashes count in pen widths: a
    // length of 300 at width 3 makes 100.
    if (2 * length > kMaxRowCrossings || (!dashes.empty() && length / pen.width > kMaxDashes)) return;
    for (double& dash : dashes) dash *= pen.width;

    SetColor(painter, Ink(pen.color, monochrome));
    painter.SetLineWidth(pen.width);
    painter.SetDash(dashes);
    cairo_stroke_preserve(painter.Context());
}

void FillPath(Painter& painter, const PathLib::PathData& path, Color color) {
    cairo_new_path(painter.Context());
    if (!IsFillable(painter.Context(), path)) return;
    painter.AddPath(path);
    Fill(painter, color);
}

void FillLetters(Painter& painter, const PathLib::PathData& path, Color color) {
    cairo_new_path(painter.Context());
    // The cached fill does not pass through Fill, so a negative colour has to be stopped here.
    if (color < 0 || !IsFillable(painter.Context(), path)) return;
    painter.AddPath(path);
    SetColor(painter, color);
    PathLib::FillPreservingThroughCache(painter.Context());
}

void FillPathThroughMask(Painter& painter, const PathLib::PathData& path, Color color) {
    cairo_t* context = painter.Context();
    cairo_push_group_with_content(context, CAIRO_CONTENT_ALPHA);
    // Inside the group the path meets no clip. The pop brings the caller's clip back, and it then
    // applies to the mask.
    cairo_reset_clip(context);
    FillPath(painter, path, kBlack);
    const platform::Handle<cairo_pattern_t, cairo_pattern_destroy> mask(cairo_pop_group(context));
    // Set after the pop, which also restores the source colour from before the group.
    SetColor(painter, color);
    cairo_mask(context, mask.get());
}

void TraceLine(Painter& painter, double x1, double y1, double x2, double y2) {
    painter.MoveTo(x1, y1);
    painter.LineTo(x2, y2);
}

void TraceRoundedRectangle(Painter& painter, int width, int height, int radius) {
    TraceLine(painter, radius, 0, width - radius, 0);
    TraceLine(painter, width, radius, width, height - radius);
    TraceLine(painter, width - radius, height, radius, height);
    TraceLine(painter, 0, height - radius, 0, radius);

    // cairo joins each arc to the one before, so together they enclose the shape.
    const auto corner = [&](int x, int y, int quarter) {
        // Called on cairo directly, so the painter's half-pixel shift is made by hand.
        cairo_arc(painter.Context(), x - 0.5, y - 0.5, radius, quarter * kLabelPi / 2,
                  (quarter + 1) * kLabelPi / 2);
    };
    // Quarters run clockwise from the right, so 2 is the top left. It starts at (0, radius), where
    // the last side ended.
    corner(radius, radius, 2);
    corner(width - radius, radius, 3);
    corner(width - radius, height - radius, 0);
    corner(radius, height - radius, 1);
}

}  // namespace vorlen
