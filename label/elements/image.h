#pragma once

#include <optional>
#include <string>

#include "label/elements/boxed_element.h"
#include "label/thresholded_pictures.h"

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
    // Elements may share the `picture`; each takes its black and white from `blackAndWhite`.
    KImage(int dpi, const ImageRecord& record, const RawImage& picture, ThresholdedPictures& blackAndWhite);

    void Draw(Painter& painter, bool monochrome) const override;
    void Render(Painter& painter, const RenderPass& pass) override;

private:
    void Paint(Painter& painter, const RawImage& picture) const;

    const RawImage& m_picture;
    ThresholdedPictures& m_blackAndWhite;
    bool m_singleColor;
    int m_threshold;
    std::string m_dataSource;
};

}  // namespace vorlen
