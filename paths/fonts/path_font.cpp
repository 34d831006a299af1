/*
 * Lends one Face to many threads by holding m_lock around its use, and remembers the outcome of
 * glyph loads, failures included. The getters call one another and Fail() with the lock held, so
 * the mutex has to be recursive. Text goes from UTF-8 to code points, through the cache into a
 * GlyphRun, and on to LayoutGlyphs, which runs without the lock. That works because a run shares
 * ownership of its glyphs, which outlast a cleared cache or a replaced face.
 */
#include "paths/fonts/path_font.h"

#include <algorithm>

#include "paths/layout/utf8.h"

namespace PathLib {
namespace {

// More than the Chinese characters in common use; about 20 MB of them.
constexpr std::size_t kMaxCachedGlyphs = 4096;

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr std::string_view kNoFace = "m_pFace is NULL.";

}  // namespace

bool PathFont::Adopt(std::unique_ptr<Face> face) {
    const std::lock_guard lock(m_lock);
    // Glyphs of the previous face must not answer for the new one, so both change under one hold
    // of the lock. A null face, from Close() or a failed load, also replaces the old one.
    m_glyphCache.clear();
    m_pFace = std::move(face);
    return m_pFace != nullptr;
}

bool PathFont::Fail(std::string_view reason) const {
    const std::lock_guard lock(m_lock);
    // Only a view is kept, so the reason must be text that lasts, such as a string literal.
    m_lastError = reason;
    return false;
}

std::string_view PathFont::LastError() const {
    const std::lock_guard lock(m_lock);
    return m_lastError;
}

std::optional<Size> PathFont::GetMaxAdvance() const {
    const std::lock_guard lock(m_lock);
    const std::optional<Size> metrics = m_pFace ? m_pFace->Metrics() : std::nullopt;
    if (!metrics) Fail(m_pFace ? "m_pFace->size is NULL." : kNoFace);
    return metrics;
}

std::optional<double> PathFont::GetLineHeight() const {
    const std::optional<Size> metrics = GetMaxAdvance();
    if (!metrics) return std::nullopt;
    return metrics->height;
}

std::optional<Size> PathFont::GetCharAdvance(char32_t codePoint) const {
    const std::optional<double> lineHeight = GetLineHeight();
    const auto glyph = lineHeight ? GetGlyphPath(codePoint) : nullptr;
    if (!glyph) return std::nullopt;
    return Size{glyph->advance, *lineHeight};
}

std::shared_ptr<const Glyph> PathFont::GetGlyphPath(char32_t codePoint, GlyphStyle style) const {
    const std::lock_guard lock(m_lock);
    if (!m_pFace) {
        Fail(kNoFace);
        return nullptr;
    }
    // The two lowest bits hold the style: a bold 'A' gives 65 * 4 + 2 = 262. Widening comes before
    // the shift, so no bit of the code point is lost.
    const std::uint64_t key = std::uint64_t{codePoint} << 2 | style.bold << 1 | style.italic;
    auto cached = m_glyphCache.find(key);
    if (cached == m_glyphCache.end()) {
        // Clearing invalidates iterators, but `cached` is set anew by the emplace that follows.
        if (m_glyphCache.size() == kMaxCachedGlyphs) m_glyphCache.clear();
        cached = m_glyphCache.emplace(key, m_pFace->LoadGlyph(codePoint, style)).first;
    }
    // A remembered failure gives its reason again, since another call may have replaced it.
    if (!cached->second.glyph) Fail(cached->second.error);
    return cached->second.glyph;
}

bool PathFont::GetGlyphPaths(char32_t first, char32_t last, std::vector<PathData>& paths) const {
    const std::lock_guard lock(m_lock);
    if (!m_pFace) return Fail(kNoFace);
    // Without the cap, a `last` at the top of the char32_t range would let the counter wrap to
    // zero and never end the loop.
    for (char32_t codePoint = first; codePoint <= std::min(last, kLastCodePoint); ++codePoint) {
        if (const auto glyph = GetGlyphPath(codePoint)) paths.push_back(glyph->path);
    }
    // True even when nothing was appended; a code point without a glyph has then left its reason
    // in LastError().
    return true;
}

GlyphRun PathFont::GetGlyphRun(std::u32string_view text, GlyphStyle style) const {
    GlyphRun run;
    run.reserve(text.size());
    const std::lock_guard lock(m_lock);  // Once for the text, or threads would queue for every glyph.
    for (const char32_t codePoint : text) run.push_back({codePoint, GetGlyphPath(codePoint, style)});
    return run;
}

bool PathFont::AppendText(const TextLayoutOptions& options, const Rect& box, std::string_view text,
                          double lineHeight, double size, PathData& out) const {
    if (!text.data()) return Fail("text can't be NULL.");
    // A leading NUL counts as empty text, so a blank C-style buffer is refused here.
    if (text.empty() || text.front() == '\0') return Fail("text can't be empty.");
    const std::u32string codePoints = UTF8ToUnicode(text);
    if (codePoints.empty()) return Fail("UTF8ToUnicode failed.");

    LayoutGlyphs(GetGlyphRun(codePoints), lineHeight, options, box, size, out);
    return true;
}

bool PathFont::LayoutText(const TextLayoutOptions& options, const Rect& box, std::string_view text,
                          double size, PathData& out) const {
    const std::optional<double> lineHeight = GetLineHeight();
    if (!lineHeight) return false;
    // Refused here because LayoutGlyphs divides by the line height.
    if (*lineHeight <= 0) return Fail("m_pFace->size->metrics.height <= 0.0.");
    return AppendText(options, box, text, *lineHeight, size, out);
}

bool PathFont::TextToPath(double x, double y, std::string_view text, double size, PathData& out) const {
    const std::optional<double> lineHeight = GetLineHeight();
    if (!lineHeight) return false;
    // A face without a line height gives nothing to scale by, so its glyphs keep their size.
    if (*lineHeight <= 0) return AppendText({}, {x, y}, text, 1, 1, out);
    return AppendText({}, {x, y}, text, *lineHeight, size, out);
}

}  // namespace PathLib
