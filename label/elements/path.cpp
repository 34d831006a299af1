/*
 * Reads a shape as a list of path commands and fills it, stretched to the element's box. One
 * command with an unreadable type or value rejects the shape, and with it the element, so Draw
 * meets a complete path with a positive width and height.
 */
#include "label/elements/path.h"

#include <utility>

namespace vorlen {
namespace {

// Calls `append` with the values of the `names`, which must all be reals.
template <auto append, typename... Names>
bool AppendNode(const Keys& keys, PathLib::PathData& path, Names... names) {
    // JsonCpp reads 5 as an integer, which fails here, while 5.0 passes. Without names, as for a
    // close, the test holds.
    if (!((keys[names].type() == Json::realValue) && ...)) return false;
    (path.*append)(keys[names].asDouble()...);
    return true;
}

bool ReadCommand(const Keys& keys, PathLib::PathData& path) {
    using PathLib::PathData;
    int type = 0;
    if (!keys.Read("type", type)) return false;
    switch (type) {
        case 0: return AppendNode<&PathData::MoveTo>(keys, path, "x", "y");
        case 1: return AppendNode<&PathData::LineTo>(keys, path, "x", "y");
        case 2: return AppendNode<&PathData::ConicTo>(keys, path, "x1", "y1", "x2", "y2");
        case 3: return AppendNode<&PathData::CubicTo>(keys, path, "x1", "y1", "x2", "y2", "x3", "y3");
        case 4: return AppendNode<&PathData::Close>(keys, path);
        case 5: return AppendNode<&PathData::AddRect>(keys, path, "x", "y", "width", "height");
        // An unknown type is skipped and does not spoil the shape.
        default: return true;
    }
}

}  // namespace

std::optional<PathShape> ReadPathData(const Keys& keys) {
    PathShape data;
    const Json::Value& points = keys.Items("points");
    // Draw divides by both sizes, so neither may be zero.
    if (!keys.Read("width", data.width) || !keys.Read("height", data.height) || data.width <= 0 ||
        data.height <= 0 || points.empty() || points.size() > kMaxPathCommands) {
        return std::nullopt;
    }
    for (const Json::Value& point : points) {
        if (!ReadCommand(Keys(point), data.path)) return std::nullopt;
    }
    return data;
}

std::optional<PathRecord> ReadPathRecord(const Keys& keys) {
    PathRecord record;
    auto data = ReadPathData(Keys(keys["data"]));
    if (!data || !ReadPlaceAndSize(keys, record, kNotNegative)) return std::nullopt;
    record.data = std::move(*data);
    keys.Read("color", record.color, kPositive);
    return record;
}

// The base is built first, so it reads the record before the path is moved out of it.
KPath::KPath(int dpi, PathRecord record)
    : KBoxedElement(ElementType::Path, dpi, record), m_color(record.color), m_data(std::move(record.data)) {}

void KPath::Draw(Painter& painter, bool monochrome) const {
    if (m_box.IsEmpty()) return;
    const ElementFrame frame(painter, m_box);
    // A shape 50 wide in a box of 200 is scaled by 4.
    painter.Scale(Width() / m_data.width, Height() / m_data.height);
    FillPath(painter, m_data.path, Ink(m_color, monochrome));
}

}  // namespace vorlen
