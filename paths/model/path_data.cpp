/*
 * Measures, joins and transforms paths held as flat lists of nodes. Measuring sends one Measurer
 * through the nodes in order, since a line or curve starts where the pen was left. Transforming
 * rewrites the nodes in place.
 */
#include "paths/model/path_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PathLib {
namespace {

struct Measurer {
    static constexpr double kFar = std::numeric_limits<double>::infinity();

    // An inverted box: the first point sets both corners, and a box still inverted at the end
    // means that no node had a point.
    Point min{kFar, kFar};
    Point max{-kFar, -kFar};
    Point pen;
    Size travel;

    void Jump(Point to) {
        min = {std::min(min.x, to.x), std::min(min.y, to.y)};
        max = {std::max(max.x, to.x), std::max(max.y, to.y)};
        pen = to;
    }

    void Follow(std::initializer_list<Point> points) {
        for (const Point to : points) {
            travel.width += std::abs(to.x - pen.x);
            travel.height += std::abs(to.y - pen.y);
            Jump(to);
        }
    }

    void operator()(const PathNodeMoveTo& node) { Jump(node.to); }
    void operator()(const PathNodeLineTo& node) { Follow({node.to}); }
    void operator()(const PathNodeConicTo& node) { Follow({node.control, node.to}); }
    void operator()(const PathNodeCubicTo& node) { Follow({node.control1, node.control2, node.to}); }
    void operator()(const PathNodeClose&) {}
    void operator()(const PathNodeRect& node) {
        // Going to the opposite corner and back counts all four sides: a 3 by 2 rectangle adds 6
        // to the travel in x and 4 in y.
        Jump({node.x, node.y});
        Follow({{node.x + node.width, node.y + node.height}, {node.x, node.y}});
    }
};

}  // namespace

PathMeasures PathData::Measure() const {
    Measurer measurer;
    for (const PathNode& node : m_nodes) node.Visit(measurer);
    const auto& [min, max, pen, travel] = measurer;
    if (min.x > max.x) return {};
    return {{min.x, min.y, max.x - min.x, max.y - min.y}, travel};
}

void PathData::Append(const PathData& other, const Placement& place) {
    // insert returns the first new node, so the nodes already here are not placed again.
    auto node = m_nodes.insert(m_nodes.end(), other.m_nodes.begin(), other.m_nodes.end());
    for (; node != m_nodes.end(); ++node) node->Place(place);
}

void PathData::Splice(PathData& other) {
    if (&other == this) return;
    // Swapping hands over the buffer without copying, but is done only when no larger one reserved
    // here would be lost.
    if (m_nodes.empty() && m_nodes.capacity() <= other.m_nodes.capacity()) return m_nodes.swap(other.m_nodes);
    m_nodes.insert(m_nodes.end(), other.m_nodes.begin(), other.m_nodes.end());
    other.Clear();
}

void PathData::Scale(double sx, double sy) {
    for (PathNode& node : m_nodes) node.Scale(sx, sy);
}

void PathData::Translate(double dx, double dy) {
    for (PathNode& node : m_nodes) node.Translate(dx, dy);
}

}  // namespace PathLib
