/*
 * Turns UTF-8 text into path outlines from a compiled-in table. Each decoded character is rebuilt
 * as a glyph, and the finished run goes to the shared layout code together with the caller's path.
 */
#include "barcodes/font/barcode_font.h"

#include "barcodes/font/outlines.h"
#include "paths/layout/utf8.h"

using namespace BarcodeLib;
using namespace PathLib;

std::optional<Glyph> BarcodeFontGlyph(char32_t codePoint) {
    if (codePoint < kFirstOutline || codePoint > kLastOutline) return std::nullopt;
    // The test above keeps the index inside the table; 'A' (65) reads entry 33.
    const Outline& outline = kOutlines[codePoint - kFirstOutline];

    Glyph glyph{.advance = outline.advance};
    for (const OutlineStep& step : outline.steps) {
        if (step.kind == PathNode::Kind::MoveTo) {
            // Ends the contour before this one, so that a glyph with several contours keeps them
            // apart.
            glyph.path.Close();
            glyph.path.MoveTo(step.x, step.y);
        } else if (step.kind == PathNode::Kind::LineTo) {
            glyph.path.LineTo(step.x, step.y);
        } else {
            glyph.path.ConicTo(step.controlX, step.controlY, step.x, step.y);
        }
    }
    return glyph;
}

bool BarcodeFontTextToPath(std::string_view text, double x, double y, PathData& path, double size) {
    return BarcodeFontLayoutText({}, {x, y}, text, path, size);
}

bool BarcodeFontLayoutText(const TextLayoutOptions& options, const Rect& box, std::string_view text,
                           PathData& path, double size) {
    GlyphRun run;
    for (const char32_t codePoint : UTF8ToUnicode(text)) {
        std::optional<Glyph> glyph = BarcodeFontGlyph(codePoint);
        // An unknown character still enters the run, with a null glyph, so the run is empty only
        // if the decoder yields nothing.
        run.push_back({codePoint, glyph ? std::make_shared<const Glyph>(std::move(*glyph)) : nullptr});
    }
    if (run.empty()) return false;
    LayoutGlyphs(std::move(run), kBarcodeFontEm, options, box, size, path);
    return true;
}
