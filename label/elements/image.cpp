/*
 * Reads a picture element and paints it stretched to its box. Render picks the field's picture or
 * the archive's, turns it to black and white if the pass or the record asks for that, and hands it
 * to Paint. Draw skips both choices and paints the archive's picture in its own colours.
 */
#include "label/elements/image.h"

#include "label/data/fields.h"
#include "paths/strings/base64.h"

namespace vorlen {

std::optional<ImageRecord> ReadImageRecord(const Keys& keys) {
    ImageRecord record;
    if (!ReadPlaceAndSize(keys, record, kNotNegative) || !keys.Read("src", record.src, kPositive)) {
        return std::nullopt;
    }
    keys.Read("singleColor", record.singleColor);
    keys.Read("threshValue", record.threshValue, {1, 254});
    keys.Read("dataSource", record.dataSource);
    return record;
}

KImage::KImage(int dpi, const ImageRecord& record, const RawImage& picture,
               ThresholdedPictures& blackAndWhite)
    : KBoxedElement(ElementType::Image, dpi, record),
      m_picture(picture),
      m_blackAndWhite(blackAndWhite),
      m_singleColor(record.singleColor),
      m_threshold(record.threshValue),
      m_dataSource(record.dataSource) {}

void KImage::Draw(Painter& painter, bool) const {
    Paint(painter, m_picture);
}

void KImage::Render(Painter& painter, const RenderPass& pass) {
    std::unique_ptr<RawImage> bound;
    if (!m_dataSource.empty()) {
        if (const auto text = GetFieldText(pass.record, m_dataSource))
            bound = DecodeImageBytes(Base64Decode(*text));
        // The archive's picture stands in for one the field does not give, but only in a pass that
        // prints defaults.
        if (!bound && !pass.printDefault) return;
    }
    const RawImage* picture = bound ? bound.get() : &m_picture;
    if (!pass.thumbnail && (pass.monochrome || m_singleColor)) {
        // A picture of the field is this label's alone.
        if (bound)
            bound->Threshold(m_threshold);
        else
            picture = &m_blackAndWhite.Get(m_picture, m_threshold);
    }
    Paint(painter, *picture);
}

void KImage::Paint(Painter& painter, const RawImage& picture) const {
    // An empty box would scale by zero, and cairo then refuses further drawing on this context.
    if (m_box.IsEmpty() || !picture.Surface()) return;
    const ElementFrame frame(painter, m_box);
    // The sides scale apart from each other: 100 by 50 pixels in a box of 200 by 200 grow by 2 and
    // by 4.
    painter.Scale(static_cast<double>(Width()) / picture.Width(),
                  static_cast<double>(Height()) / picture.Height());
    cairo_set_source_surface(painter.Context(), picture.Surface(), 0, 0);
    // A box this large enlarges every picture, unless it distorts one. Averaging that one would take seconds.
    if (std::int64_t{Width()} * Height() > platform::kMaxPicturePixels) {
        cairo_pattern_set_filter(cairo_get_source(painter.Context()), CAIRO_FILTER_BILINEAR);
    }
    cairo_paint(painter.Context());
}

}  // namespace vorlen
