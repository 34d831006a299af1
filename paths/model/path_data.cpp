#include "paths/model/path_data.h"

#include <algorithm>
#include <limits>

namespace PathLib {
namespace {

struct ControlPoints {
    static constexpr double kFar = std::numeric_limits<double>::infinity();

    Point min{kFar, kFar};
    Point max{-kFar, -kFar};

    void Add(std::initializer_list<Point> points) {
        for (const Point point : points) {
            min = {std::min(min.x, point.x), std::min(min.y, point.y)};
            max = {std::max(max.x, point.x), std::max(max.y, point.y)};
        }
    }

    void operator()(const PathNodeMoveTo& node) { Add({node.to}); }
    void operator()(const PathNodeLineTo& node) { Add({node.to}); }
    void operator()(const PathNodeConicTo& node) { Add({node.control, node.to}); }
    void operator()(const PathNodeCubicTo& node) { Add({node.control1, node.control2, node.to}); }
    void operator()(const PathNodeClose&) {}
    void operator()(const PathNodeRect& node) {
        Add({{node.x, node.y}, {node.x + node.width, node.y + node.height}});
    }
};

}  // namespace

Rect PathData::ControlBox() const {
    ControlPoints points;
    for (const PathNode& node : m_nodes) node.Visit(points);
    const auto [min, max] = points;
    return min.x <= max.x ? Rect{min.x, min.y, max.x - min.x, max.y - min.y} : Rect{};
}

void PathData::Append(const PathData& other, const Placement& place) {
    auto node = m_nodes.insert(m_nodes.end(), other.m_nodes.begin(), other.m_nodes.end());
    for (; node != m_nodes.end(); ++node) node->Place(place);
}

void PathData::Splice(PathData& other) {
    if (&other == this) return;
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
