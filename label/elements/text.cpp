/*
 * Lays out a label's text and draws it in its box, in colour, monochrome or inverse. Render takes
 * the text for the pass from the binding and keeps it, and Draw lays that text out anew. With
 * autoSize the box does not clip the text; otherwise it does, and a box outside the drawn part is
 * skipped before the layout. RenderTextBitmap draws the current text alone, black on white.
 */
#include "label/elements/text.h"

#include <utility>

#include "label/canvas.h"
#include "paths/numeric.h"
#include "paths/text/path_text_multi_line.h"
#include "paths/text/path_text_single_line.h"

namespace vorlen {
namespace {

template <typename Alignment>
void ReadAlignment(const Keys& keys, std::string_view key, Alignment& alignment) {
    // The number is cast as it stands, so it must be one of three values; if the read fails, the
    // alignment stays as it was.
    if (int value = 0; keys.Read(key, value, {0, 2})) alignment = static_cast<Alignment>(value);
}

std::optional<TextRecord> ReadText(const Keys& keys) {
    TextRecord record;
    PathLib::TextFormat& format = record.format;
    if (!keys.Read("autoSize", format.autoSize) || !ReadPlaceAndSize(keys, record, kPositive) ||
        !keys.Read("fontSize", record.fontSize, kPositive) || !ReadTextBinding(keys, record.binding)) {
        return std::nullopt;
    }
    keys.Read("font", record.font);
    keys.Read("bold", format.bold);
    keys.Read("italic", format.italic);
    keys.Read("underline", format.underline);
    keys.Read("strikeout", format.strikeOut);
    keys.Read("color", record.color, kPositive);
    keys.Read("fill", record.fill, kNotNegative);
    keys.Read("charSpacing", record.charSpacing, kPositive);
    keys.Read("inverse", record.inverse);
    if (record.inverse) keys.Read("inverseBounds", record.inverseBounds);
    // With autoSize the alignment keeps its default, whatever the keys hold.
    if (!format.autoSize) ReadAlignment(keys, "alignHov", format.horizontal);
    return record;
}

}  // namespace

std::optional<TextRecord> ReadSingleLineTextRecord(const Keys& keys) {
    auto record = ReadText(keys);
    if (record && !record->format.autoSize) keys.Read("autoScale", record->format.autoScale);
    return record;
}

std::optional<TextRecord> ReadMultiLineTextRecord(const Keys& keys) {
    auto record = ReadText(keys);
    if (record && !record->format.autoSize) ReadAlignment(keys, "alignVer", record->format.vertical);
    return record;
}

// The text starts as the record's, so Draw works before the first Render.
KLabel::KLabel(ElementType type, int dpi, const TextRecord& record, const PathLib::PathFont* font)
    : KBoxedElement(type, dpi, record),
      m_binding(record.binding),
      m_currentText(record.binding.text),
      m_font(font),
      m_format(record.format),
      m_color(record.color),
      m_fill(record.fill),
      m_inverse(record.inverse),
      m_inverseBounds(record.inverseBounds) {
    // The layout works in pixels, so the record's lengths are converted before the first LayOut.
    m_format.size = ElementLength(record.fontSize, dpi).device;
    m_format.spacing = ElementLength(record.charSpacing, dpi).device;
    m_format.box.width = Width();
    m_format.box.height = Height();
}

std::unique_ptr<PathLib::PathText> KLabel::LayOut() const {
    // Null means there is nothing to draw: no font was given, or the text is not drawable.
    if (!m_font || !IsDrawable(m_currentText)) return nullptr;
    std::unique_ptr<PathLib::PathText> text = MakeText(m_font);
    text->Setup(m_currentText, m_format);
    return text;
}

void KLabel::Render(Painter& painter, const RenderPass& pass) {
    // The text stays after the pass: a later Draw or RenderTextBitmap uses it.
    m_currentText = m_binding.TextFor(pass, FormatStyle::Text);
    Draw(painter, pass.monochrome);
}

void KLabel::Draw(Painter& painter, bool monochrome) const {
    // A box that clips its text shows nothing beyond the part of the picture that is drawn.
    if (!m_format.autoSize && !BoxMayShow(painter)) return;
    if (const auto text = LayOut()) DrawLaidOutText(painter, *text, monochrome);
}

bool KLabel::BoxMayShow(Painter& painter) const {
    // The test needs the same frame as DrawLaidOutText, so that (0, 0) is the box's corner in
    // both.
    const ElementFrame frame(painter, m_box);
    return MayShow(painter, {0, 0, static_cast<double>(Width()), static_cast<double>(Height())});
}

void KLabel::DrawLaidOutText(Painter& painter, const PathLib::PathText& text, bool monochrome) const {
    Color letters = Ink(m_color, monochrome);
    // Monochrome text gets a white ground even without a fill, which covers what lies beneath.
    // Inverse then gives white letters on black.
    Color background = monochrome ? kWhite : m_fill;
    if (m_inverse) letters = std::exchange(background, letters) & kWhite;  // No fill gives white letters.

    const ElementFrame frame(painter, m_box);
    painter.Rectangle(0, 0, Width(), Height());
    if (!m_format.autoSize) {
        // The box is still the path after this, so with inverseBounds the ground fills all of it;
        // otherwise it shrinks to the text's bounds.
        cairo_clip_preserve(painter.Context());
        if (!m_inverseBounds) {
            const PathLib::Rect& bounds = text.Bounds();
            cairo_new_path(painter.Context());
            painter.Rectangle(bounds.x, bounds.y, bounds.width, bounds.height);
        }
    }
    Fill(painter, background);
    // A clipped label at 45 degrees goes through the mask; at 90 degrees, or with autoSize, the
    // cached letters are used.
    const bool slantingClip = !m_format.autoSize && m_box.orient % 90 != 0;
    (slantingClip ? FillPathThroughMask : FillLetters)(painter, text.Path(), letters);
}

std::optional<platform::Bitmap> KLabel::RenderTextBitmap() const {
    const auto text = LayOut();
    if (!text) return std::nullopt;
    const auto pixels = [](double length) { return static_cast<std::int64_t>(RoundHalfAway(length)); };
    // The size comes from the layout and not from the element's box.
    const Extent size{pixels(text->Box().width), pixels(text->Box().height)};
    std::optional<platform::Bitmap> bitmap = MakeBitmap(size);
    if (!bitmap) return std::nullopt;
    // The letters are black whatever the label's colours, so they need a white ground first.
    bitmap->Fill(platform::kWhite);
    if (!Canvas(*bitmap, {}, size).Draw([&](Painter& painter) {
            FillLetters(painter, text->Path(), kBlack);
        })) {
        return std::nullopt;
    }
    return bitmap;
}

std::unique_ptr<PathLib::PathText> KLabelSingleLine::MakeText(const PathLib::PathFont* font) const {
    return std::make_unique<PathLib::PathTextSingleLine>(font);
}

std::unique_ptr<PathLib::PathText> KLabelMultiLine::MakeText(const PathLib::PathFont* font) const {
    return std::make_unique<PathLib::PathTextMultiLine>(font);
}

}  // namespace vorlen
