/*
 * Defines the steps of a vector path and how they are moved and scaled. Each step type has a
 * Placed method that returns a transformed copy of itself. PathNode holds one step in a variant,
 * and its Scale and Translate both go through Place, which calls Placed on whichever step is held.
 */
#pragma once

#include <type_traits>
#include <utility>
#include <variant>

namespace PathLib {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;
};

// Scales about the origin, then moves.
struct Placement {
    // The defaults change nothing, so a caller names only the fields it needs. With sx = 2 and dx
    // = 1, x = 3 becomes 7.
    double sx = 1;
    double sy = 1;
    double dx = 0;
    double dy = 0;

    Point operator()(Point point) const { return {point.x * sx + dx, point.y * sy + dy}; }
};

struct PathNodeMoveTo {
    Point to;

    PathNodeMoveTo Placed(const Placement& place) const { return {place(to)}; }
    bool operator==(const PathNodeMoveTo&) const = default;
};

struct PathNodeLineTo {
    Point to;

    PathNodeLineTo Placed(const Placement& place) const { return {place(to)}; }
    bool operator==(const PathNodeLineTo&) const = default;
};

struct PathNodeConicTo {
    Point control;
    Point to;

    PathNodeConicTo Placed(const Placement& place) const { return {place(control), place(to)}; }
    bool operator==(const PathNodeConicTo&) const = default;
};

struct PathNodeCubicTo {
    Point control1;
    Point control2;
    Point to;

    PathNodeCubicTo Placed(const Placement& place) const {
        return {place(control1), place(control2), place(to)};
    }
    bool operator==(const PathNodeCubicTo&) const = default;
};

struct PathNodeClose {
    PathNodeClose Placed(const Placement&) const { return {}; }
    bool operator==(const PathNodeClose&) const = default;
};

// A closed sub-path of its own.
struct PathNodeRect : Rect {
    PathNodeRect Placed(const Placement& place) const {
        // The corner is scaled and moved, the size only scaled. A negative scale gives a negative
        // size: x = 1 and width = 3 with sx = -1 become -1 and -3.
        const Point corner = place({x, y});
        return {{corner.x, corner.y, width * place.sx, height * place.sy}};
    }
};

// One step of a path. It is a plain value, because a label has tens of thousands of them.
class PathNode {
public:
    // Must keep the order of the alternatives in Data, because GetKind casts the variant's index
    // to it.
    enum class Kind { MoveTo, LineTo, ConicTo, CubicTo, Close, Rect };
    using Data = std::variant<PathNodeMoveTo, PathNodeLineTo, PathNodeConicTo, PathNodeCubicTo, PathNodeClose,
                              PathNodeRect>;

    explicit PathNode(const Data& data) : m_data(data) {}

    Kind GetKind() const { return static_cast<Kind>(m_data.index()); }

    // Null when the node is of another kind.
    template <typename Node>
    const Node* As() const {
        return std::get_if<Node>(&m_data);
    }

    template <typename Visitor>
    decltype(auto) Visit(Visitor&& visitor) const {
        return std::visit(std::forward<Visitor>(visitor), m_data);
    }

    void Place(const Placement& place) {
        // Placed returns the type it was called on, so the assignment never changes the node's
        // kind.
        std::visit([&](auto& node) { node = node.Placed(place); }, m_data);
    }
    void Scale(double sx, double sy) { Place({.sx = sx, .sy = sy}); }
    void Translate(double dx, double dy) { Place({.dx = dx, .dy = dy}); }

    bool operator==(const PathNode&) const = default;

private:
    Data m_data;
};

// A step type that owned memory, such as one with a string, would fail to compile here.
static_assert(std::is_trivially_copyable_v<PathNode>);

}  // namespace PathLib
