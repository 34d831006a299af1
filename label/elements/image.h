#pragma once

#include <optional>
#include <string>

#include "label/elements/boxed_element.h"
#include "paths/raster/raw_image.h"

namespace vorlen {

struct ImageRecord : BoxedRecord {
    int src = -1;
    bool singleColor = false;
    int threshValue = -127;  // Negative: found from the picture.
    std::string dataSource;
};

std::optional<ImageRecord> ReadImageRecord(const Keys& keys);

// A picture of the archive, or one that a field holds as Base64, stretched to the box.
class KImage : public KBoxedElement {
public:
    // Elements may share the `picture`. The first to print it in black and white turns it so for all.
    KImage(int dpi, const ImageRecord& record, RawImage& picture);

    void Draw(Painter& painter, bool monochrome) const override;
    void Render(Painter& painter, const RenderPass& pass) override;

private:
    void Paint(Painter& painter, const RawImage& picture) const;

    RawImage& m_picture;
    bool m_singleColor;
    int m_threshold;
    std::string m_dataSource;
};

}  // namespace vorlen
