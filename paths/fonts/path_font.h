#pragma once

#include <mutex>
#include <string_view>
#include <unordered_map>

#include "paths/fonts/face.h"
#include "paths/layout/glyph_layout.h"

namespace PathLib {

// A font that any number of threads may use at once. What fails leaves its reason in LastError().
class PathFont {
public:
    explicit PathFont(int pixelSize) : m_pixelSize(pixelSize) {}

    bool LoadFromFile(const std::filesystem::path& file) { return Adopt(Face::Open(file, m_pixelSize)); }
    // The bytes are not copied: they must stay for as long as the font is loaded.
    bool LoadFromMemory(platform::ByteView bytes) { return Adopt(Face::Open(bytes, m_pixelSize)); }
    void Close() { Adopt(nullptr); }

    std::optional<double> GetLineHeight() const;
    // These two give an advance and the line height.
    std::optional<Size> GetMaxAdvance() const;
    std::optional<Size> GetCharAdvance(char32_t codePoint) const;

    // Null when there is no such glyph. The baseline lies at y = the pixel size.
    std::shared_ptr<const Glyph> GetGlyphPath(char32_t codePoint, GlyphStyle style = {}) const;
    // Appends the plain outlines of the code points from `first` to `last` that have one.
    bool GetGlyphPaths(char32_t first, char32_t last, std::vector<PathData>& paths) const;
    // One slot for each code point.
    GlyphRun GetGlyphRun(std::u32string_view text, GlyphStyle style = {}) const;

    // These two append plain glyphs to `out`, with lines that are `size` high.
    bool LayoutText(const TextLayoutOptions& options, const Rect& box, std::string_view text, double size,
                    PathData& out) const;
    bool TextToPath(double x, double y, std::string_view text, double size, PathData& out) const;

    std::string_view LastError() const;

private:
    bool Adopt(std::unique_ptr<Face> face);
    bool Fail(std::string_view reason) const;
    bool AppendText(const TextLayoutOptions& options, const Rect& box, std::string_view text,
                    double lineHeight, double size, PathData& out) const;

    const int m_pixelSize;

    mutable std::recursive_mutex m_lock;  // Guards all below.
    std::unique_ptr<Face> m_pFace;
    mutable std::string_view m_lastError;
    // FreeType takes ten times as long to load an outline as placing it takes, and labels repeat their text.
    mutable std::unordered_map<std::uint64_t, GlyphOutcome> m_glyphCache;
};

}  // namespace PathLib
