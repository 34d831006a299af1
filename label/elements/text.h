#pragma once

#include <memory>
#include <optional>
#include <string>

#include "label/elements/boxed_element.h"
#include "paths/text/path_text.h"

namespace vorlen {

struct TextRecord : BoxedRecord {
    TextBinding binding;
    std::string font;
    int fontSize = 0;
    int charSpacing = 0;
    PathLib::TextFormat format;  // Its lengths are set by the element.
    Color color = kBlack;
    Color fill = kNoFill;
    bool inverse = false;        // The two colours change places.
    bool inverseBounds = false;  // The background fills the box, not just the text's bounds.
};

std::optional<TextRecord> ReadSingleLineTextRecord(const Keys& keys);
std::optional<TextRecord> ReadMultiLineTextRecord(const Keys& keys);

// Text, drawn as filled glyph outlines.
class KLabel : public KBoxedElement {
public:
    void Draw(Painter& painter, bool monochrome) const override;
    void Render(Painter& painter, const RenderPass& pass) override;
    const TextBinding* Binding() const override { return &m_binding; }

    // The laid-out text alone, black on white and upright. Nothing when there is none.
    std::optional<platform::Bitmap> RenderTextBitmap() const;

protected:
    // Without a `font` nothing is drawn.
    KLabel(ElementType type, int dpi, const TextRecord& record, const PathLib::PathFont* font);

private:
    virtual std::unique_ptr<PathLib::PathText> MakeText(const PathLib::PathFont* font) const = 0;

    // Null when there is nothing to lay out.
    std::unique_ptr<PathLib::PathText> LayOut() const;
    void DrawLaidOutText(Painter& painter, const PathLib::PathText& text, bool monochrome) const;
    bool BoxMayShow(Painter& painter) const;

    TextBinding m_binding;
    std::string m_currentText;
    const PathLib::PathFont* m_font;
    PathLib::TextFormat m_format;
    Color m_color;
    Color m_fill;
    bool m_inverse;
    bool m_inverseBounds;
};

class KLabelSingleLine : public KLabel {
public:
    KLabelSingleLine(int dpi, const TextRecord& record, const PathLib::PathFont* font)
        : KLabel(ElementType::SingleLineText, dpi, record, font) {}

private:
    std::unique_ptr<PathLib::PathText> MakeText(const PathLib::PathFont* font) const override;
};

class KLabelMultiLine : public KLabel {
public:
    KLabelMultiLine(int dpi, const TextRecord& record, const PathLib::PathFont* font)
        : KLabel(ElementType::MultiLineText, dpi, record, font) {}

private:
    std::unique_ptr<PathLib::PathText> MakeText(const PathLib::PathFont* font) const override;
};

}  // namespace vorlen
