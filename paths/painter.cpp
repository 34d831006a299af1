/*
 * Forwards drawing to a cairo context, moving points by half a unit towards the top left on the
 * way. Path nodes reach cairo through the Add overload for their type, picked inside Visit. The
 * shift is in user space, so an earlier Scale scales it too, and each Translate adds a shift of
 * its own.
 */
#include "paths/painter.h"

using PathLib::Point;

namespace {

constexpr double kShift = -0.5;
constexpr PathLib::Placement kShifted{.dx = kShift, .dy = kShift};

void CurveTo(cairo_t* context, Point control1, Point control2, Point to) {
    cairo_curve_to(context, control1.x, control1.y, control2.x, control2.y, to.x, to.y);
}

Point TwoThirds(Point from, Point to) {
    return {from.x + 2.0 / 3 * (to.x - from.x), from.y + 2.0 / 3 * (to.y - from.y)};
}

}  // namespace

std::optional<Painter> Painter::Over(platform::Bitmap& bitmap) {
    const platform::Surface surface = bitmap.MakeSurface();
    if (!surface) return std::nullopt;
    platform::Context context(cairo_create(surface.get()));  // The context keeps its surface.
    // cairo_create never returns null; it reports failure through the status of the context.
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    return Painter(std::move(context));
}

void Painter::MoveTo(double x, double y) {
    cairo_move_to(Context(), x + kShift, y + kShift);
}

void Painter::LineTo(double x, double y) {
    cairo_line_to(Context(), x + kShift, y + kShift);
}

void Painter::Rectangle(double x, double y, double width, double height) {
    cairo_rectangle(Context(), x + kShift, y + kShift, width, height);
}

void Painter::AddPath(const PathLib::PathData& path) {
    for (const PathLib::PathNode& node : path.Nodes()) node.Visit([this](const auto& data) { Add(data); });
}

// cairo has no quadratic curves, but a cubic one can follow any of them exactly.
void Painter::Add(const PathLib::PathNodeConicTo& node) {
    // Only these two points need the shift, as cairo's current point already has it.
    const auto [control, to] = node.Placed(kShifted);
    Point from;
    cairo_get_current_point(Context(), &from.x, &from.y);
    // Each cubic control point lies two thirds of the way from an end to the quadratic one: from
    // (0, 0) by (3, 6) to (6, 0) gives (2, 4) and (4, 4).
    CurveTo(Context(), TwoThirds(from, control), TwoThirds(to, control), to);
}

void Painter::Add(const PathLib::PathNodeCubicTo& node) {
    const auto [control1, control2, to] = node.Placed(kShifted);
    CurveTo(Context(), control1, control2, to);
}

void Painter::SetColor(int red, int green, int blue) {
    cairo_set_source_rgb(Context(), (red & 0xFF) / 255.0, (green & 0xFF) / 255.0, (blue & 0xFF) / 255.0);
}

void Painter::SetLineWidth(double width) {
    cairo_set_line_width(Context(), width);
}

void Painter::SetDash(std::span<const double> dashes) {
    cairo_set_dash(Context(), dashes.data(), static_cast<int>(dashes.size()), 0);
}

void Painter::Scale(double sx, double sy) {
    cairo_scale(Context(), sx, sy);
}

void Painter::Rotate(double degrees) {
    cairo_rotate(Context(), degrees / 180 * kLabelPi);
}

void Painter::Translate(double x, double y) {
    // On a fresh context Translate(10, 0) puts the origin at x = 9.5, and a MoveTo(0, 0) after it
    // lands at 9.
    cairo_translate(Context(), x + kShift, y + kShift);
}
