#pragma once

#include <string>

#include "paths/fonts/path_font.h"
#include "paths/layout/line_path.h"

namespace PathLib {

struct TextFormat {
    bool autoSize = true;    // The box takes the size of the text.
    bool autoScale = false;  // A single line is squeezed when it is wider than its box.
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    double size = 0;  // The height of a line.
    double spacing = 0;
    Size box;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;  // For several lines.

    bool operator==(const TextFormat&) const = default;
};

// A styled text, laid out in a box whose top-left corner is (0, 0).
class PathText {
public:
    // Without a font the path stays empty.
    explicit PathText(const PathFont* font) : m_font(font) {}
    virtual ~PathText() = default;

    // Loads and lays out only what the change needs.
    void Setup(std::string_view text, const TextFormat& format);
    bool LoadGlyphs();

    virtual void Resize(double width, double height) = 0;
    // With `storeWidth`, even a box that is not auto-sized takes the width of the text.
    virtual void Layout(bool storeWidth) = 0;

    const PathData& Path() const { return m_path; }
    const Rect& Bounds() const { return m_bounds; }
    const Size& Box() const { return m_format.box; }
    std::string_view LastError() const { return m_lastError; }

protected:
    double Scale() const { return m_format.size / m_lineHeight; }
    // The room that the slant of the last glyph needs.
    double ItalicExtra() const { return m_format.italic ? 0.4 * m_format.size : 0; }
    void AddBars(LinePath& line) const;

    TextFormat m_format;
    GlyphRun m_glyphs;
    PathData m_path;
    Rect m_bounds;

private:
    const PathFont* m_font;
    std::string m_text;
    double m_lineHeight = 0;
    std::string_view m_lastError;
};

}  // namespace PathLib
