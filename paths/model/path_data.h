#pragma once

#include <span>
#include <vector>

#include "paths/model/path_node.h"

namespace PathLib {

// Upper bounds, taken over a path's points with the control points of its curves.
struct PathMeasures {
    Rect box;
    Size travel;  // How far a pen moves in x, and in y, along the outlines.
};

// A vector path. Growing it throws std::bad_alloc when memory is short: a path with nodes missing would print
// as a wrong label, so whoever draws the label must hear of it.
class PathData {
public:
    void MoveTo(double x, double y) { m_nodes.emplace_back(PathNodeMoveTo{{x, y}}); }
    void LineTo(double x, double y) { m_nodes.emplace_back(PathNodeLineTo{{x, y}}); }
    void ConicTo(double cx, double cy, double x, double y) {
        m_nodes.emplace_back(PathNodeConicTo{{cx, cy}, {x, y}});
    }
    void CubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
        m_nodes.emplace_back(PathNodeCubicTo{{c1x, c1y}, {c2x, c2y}, {x, y}});
    }
    void AddRect(double x, double y, double width, double height) {
        m_nodes.emplace_back(PathNodeRect{{x, y, width, height}});
    }
    void Close() { m_nodes.emplace_back(PathNodeClose{}); }

    // Adds a placed copy of another path.
    void Append(const PathData& other, const Placement& place);

    // Moves the nodes of another path to the end of this one.
    void Splice(PathData& other);

    void Scale(double sx, double sy);
    void Translate(double dx, double dy);

    void Clear() { m_nodes.clear(); }
    void Reserve(std::size_t nodes) { m_nodes.reserve(nodes); }

    PathMeasures Measure() const;

    bool IsEmpty() const { return m_nodes.empty(); }
    std::span<const PathNode> Nodes() const { return m_nodes; }

    bool operator==(const PathData&) const = default;

private:
    std::vector<PathNode> m_nodes;
};

}  // namespace PathLib
