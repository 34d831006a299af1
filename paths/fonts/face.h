#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "paths/layout/glyph.h"
#include "platform/base/bytes.h"

namespace PathLib {

struct GlyphStyle {
    bool bold = false;
    bool italic = false;

    bool operator==(const GlyphStyle&) const = default;
};

// A glyph, or why there is none.
struct GlyphOutcome {
    std::shared_ptr<const Glyph> glyph;
    std::string_view error;
};

// The first face of a font file, set to one size. All that knows FreeType is in here; it serves one thread at
// a time.
class Face {
public:
    // Null when it is no scalable font with a Unicode character map. The bytes are not copied.
    static std::unique_ptr<Face> Open(platform::ByteView bytes, int pixelSize);
    static std::unique_ptr<Face> Open(const std::filesystem::path& file, int pixelSize);

    struct FreeType;
    Face(std::unique_ptr<FreeType> freeType, int pixelSize);
    ~Face();

    // The widest advance and the line height. Nothing when the face has no size.
    std::optional<Size> Metrics() const;

    // The baseline lies at y = the pixel size.
    GlyphOutcome LoadGlyph(char32_t codePoint, GlyphStyle style);

private:
    std::unique_ptr<FreeType> m_freeType;
    int m_pixelSize;
};

}  // namespace PathLib
