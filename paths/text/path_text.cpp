#include "paths/text/path_text.h"

#include "paths/layout/utf8.h"

namespace PathLib {

void PathText::Setup(std::string_view text, const TextFormat& format) {
    const bool sameGlyphs =
        text == m_text && format.bold == m_format.bold && format.italic == m_format.italic;
    if (sameGlyphs && format == m_format) return;
    m_text = text;
    m_format = format;
    if (sameGlyphs) {
        Layout(false);
    } else {
        LoadGlyphs();
    }
}

bool PathText::LoadGlyphs() {
    m_path.Clear();
    m_glyphs.clear();
    if (!m_font || m_text.empty()) return false;

    const std::u32string codePoints = UTF8ToUnicode(m_text);
    m_lineHeight = m_font->GetLineHeight().value_or(0);
    if (codePoints.empty() || m_lineHeight <= 0) {
        m_lastError = codePoints.empty() ? "UTF8ToUnicode failed." : "GetLineHeight failed.";
        return false;
    }
    m_glyphs = m_font->GetGlyphRun(codePoints, {m_format.bold, m_format.italic});
    Layout(false);
    return true;
}

void PathText::AddBars(LinePath& line) const {
    if (m_format.underline) line.AddUnderline(m_format.size);
    if (m_format.strikeOut) line.AddStrikeOut(ItalicExtra(), m_format.size);
}

}  // namespace PathLib
