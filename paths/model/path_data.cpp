#include "paths/model/path_data.h"

namespace PathLib {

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
