/*
 * Tests PathData's transforms and splicing, and how Painter hands paths, shifts and colours to
 * cairo. Painter subtracts half a pixel from positions, so the expected values in cairo's terms
 * are 0.5 lower than those passed in.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "paths/painter.h"

namespace PathLib {
namespace {

TEST(Path, MirrorsEveryKindOfNodeAndLeavesItsSourceAlone) {
    PathData source;
    source.MoveTo(1, 2);
    source.LineTo(3, 4);
    source.ConicTo(5, 6, 7, 8);
    source.CubicTo(1, 2, 3, 4, 5, 6);
    source.Close();
    source.AddRect(1, 2, 3, 4);

    PathData mirrored = source;
    mirrored.Scale(2, -1);
    mirrored.Translate(1, 10);

    // Each point (x, y) becomes (2x + 1, 10 - y), so (1, 2) goes to (3, 8). The rectangle keeps
    // its negative height and is not turned round to start from another corner.
    PathData expected;
    expected.MoveTo(3, 8);
    expected.LineTo(7, 6);
    expected.ConicTo(11, 4, 15, 2);
    expected.CubicTo(3, 8, 7, 6, 11, 4);
    expected.Close();
    expected.AddRect(3, 8, 6, -4);
    EXPECT_EQ(mirrored, expected);
    for (int kind = 0; kind < 6; ++kind) EXPECT_EQ(static_cast<int>(source.Nodes()[kind].GetKind()), kind);

    // Splice moves the nodes to the end of source and leaves the other path empty.
    source.Splice(mirrored);
    EXPECT_TRUE(mirrored.IsEmpty());
    EXPECT_EQ(source.Nodes()[0].As<PathNodeMoveTo>()->to, (Point{1, 2}));
    EXPECT_TRUE(std::ranges::equal(source.Nodes().subspan(6), expected.Nodes()));
}

TEST(Painter, TurnsAConicIntoTheSameCubic) {
    auto bitmap = platform::Bitmap::Create(4, 4).value();
    Painter painter = Painter::Over(bitmap).value();
    PathData path;
    path.MoveTo(0.5, 0.5);
    path.ConicTo(3.5, 0.5, 3.5, 3.5);
    painter.AddPath(path);

    const platform::Handle<cairo_path_t, cairo_path_destroy> copy(cairo_copy_path(painter.Context()));
    // cairo stores a header before the points of each element: 2 entries for the move and 4 for
    // the curve. The points are therefore at 1, 3, 4 and 5.
    ASSERT_EQ(copy->num_data, 6);
    const auto point = [&](int at) { return Point{copy->data[at].point.x, copy->data[at].point.y}; };
    EXPECT_EQ(point(1), (Point{0, 0}));
    // Each control point of the cubic lies two thirds of the way from an end to the conic's
    // control point (3, 0), which gives (2, 0) and (3, 1).
    EXPECT_EQ(point(3), (Point{2, 0}));
    EXPECT_EQ(point(4), (Point{3, 1}));
    EXPECT_EQ(point(5), (Point{3, 3}));
}

TEST(Painter, ShiftsPointsAndTranslationsByHalfAPixelButNotLengths) {
    auto bitmap = platform::Bitmap::Create(5, 3).value();
    Painter painter = Painter::Over(bitmap).value();
    // The translation and the rectangle's corner each lose half a pixel, so 0.5 + 0.5 starts the
    // fill exactly at pixel (1, 1). In a row of five that is index 6, and a width of 2 adds index
    // 7.
    painter.Translate(1, 1);
    painter.Rectangle(1, 1, 2, 1);
    // Only the low eight bits of a channel count, so 266 paints as 10, or 0x0A.
    painter.SetColor(256 + 10, 0, 255);
    cairo_fill(painter.Context());

    std::vector<platform::Pixel> expected(15);
    expected[6] = expected[7] = 0xFF0A00FF;
    EXPECT_TRUE(std::ranges::equal(bitmap.Pixels(), expected));
}

}  // namespace
}  // namespace PathLib
