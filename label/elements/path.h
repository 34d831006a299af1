#pragma once

#include <optional>

#include "label/elements/boxed_element.h"

namespace vorlen {

// Path commands in a coordinate space of their own.
struct PathShape {
    double width = 0, height = 0;
    PathLib::PathData path;
};

struct PathRecord : BoxedRecord {
    Color color = kBlack;
    PathShape data;
};

std::optional<PathShape> ReadPathData(const Keys& keys);
std::optional<PathRecord> ReadPathRecord(const Keys& keys);

// A free shape, stretched to its box and filled.
class KPath : public KBoxedElement {
public:
    KPath(int dpi, PathRecord record);

    void Draw(Painter& painter, bool monochrome) const override;

private:
    Color m_color;
    PathShape m_data;
};

}  // namespace vorlen
