#pragma once

#include <cairo.h>

#include <optional>
#include <span>

#include "paths/model/path_data.h"
#include "platform/graphics/bitmap.h"

// Label files are laid out with this value, not a more precise one.
constexpr double kLabelPi = 3.14159265359;

// What every element draws through. Points and translations are moved by -0.5 in x and y; lengths are not.
// Filling, stroking, clipping and saving are done on Context() directly.
class Painter {
public:
    explicit Painter(platform::Context context) : m_context(std::move(context)) {}

    // A painter that draws into `bitmap`, which must outlive it. Nothing when cairo refuses the bitmap.
    static std::optional<Painter> Over(platform::Bitmap& bitmap);

    cairo_t* Context() const { return m_context.get(); }
    void Release() { m_context.reset(); }

    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void Rectangle(double x, double y, double width, double height);

    // Adds to the current path, and neither fills nor strokes.
    void AddPath(const PathLib::PathData& path);

    // Only the low 8 bits of each count.
    void SetColor(int red, int green, int blue);
    void SetLineWidth(double width);
    // No dashes make a solid line.
    void SetDash(std::span<const double> dashes);

    void Scale(double sx, double sy);
    void Rotate(double degrees);
    void Translate(double x, double y);

private:
    void Add(const PathLib::PathNodeMoveTo& node) { MoveTo(node.to.x, node.to.y); }
    void Add(const PathLib::PathNodeLineTo& node) { LineTo(node.to.x, node.to.y); }
    void Add(const PathLib::PathNodeConicTo& node);
    void Add(const PathLib::PathNodeCubicTo& node);
    void Add(const PathLib::PathNodeClose&) { cairo_close_path(Context()); }
    void Add(const PathLib::PathNodeRect& node) { Rectangle(node.x, node.y, node.width, node.height); }

    platform::Context m_context;
};
