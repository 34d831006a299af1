/*
 * Opens a font through FreeType and turns its glyphs into PathData. Both Open overloads describe
 * their source in FT_Open_Args and share OpenFace, which returns null at the first step that
 * fails. LoadGlyph then works in place on the outline in the face's glyph slot: it emboldens,
 * shears, sets the winding right, decomposes through kPathBuilder and flips the result to y
 * downwards. Each load overwrites that slot, so calls on one face must not overlap.
 */
#include "paths/fonts/face.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>

#include "platform/base/handle.h"

namespace PathLib {

struct Face::FreeType {
    platform::Handle<FT_LibraryRec_, FT_Done_FreeType> library;  // One each, so faces share nothing.
    // Declared after the library so that it is released first: FT_Done_FreeType destroys the faces
    // still open, and FT_Done_Face must not be handed one of those.
    platform::Handle<FT_FaceRec_, FT_Done_Face> face;
};

namespace {

// In 1/64 pixel, so 2000 / 64 = 31.25 pixels, whatever the pixel size of the face.
constexpr FT_Pos kBoldStrength = 2000;
// In 16.16 fixed point 0x8000 is one half: a point 600 above the baseline moves 300 to the right.
constexpr FT_Matrix kItalicShear = {.xx = 0x10000, .xy = 0x8000, .yx = 0, .yy = 0x10000};

double Pixels(FT_Pos fixed) {
    return static_cast<double>(fixed) / 64;
}

std::unique_ptr<Face> OpenFace(const FT_Open_Args& source, int pixelSize) {
    auto freeType = std::make_unique<Face::FreeType>();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) return nullptr;
    // Owned at once, so that the early returns below release it.
    freeType->library.reset(library);

    FT_Face face = nullptr;
    if (FT_Open_Face(library, &source, 0, &face)) return nullptr;
    freeType->face.reset(face);

    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) || FT_Select_Charmap(face, FT_ENCODING_UNICODE))
        return nullptr;
    return std::make_unique<Face>(std::move(freeType), pixelSize);
}

// The control box takes in off-curve control points too, so it can be wider than the drawn shape.
FT_Pos WidthOf(const FT_Outline& outline) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    return box.xMax - box.xMin;
}

// Each contour keeps its first point. FreeType's own reversal starts it at the last, which may be the control
// point of a cubic curve, and such an outline cannot be decomposed.
void ReverseContours(FT_Outline& outline) {
    for (int contour = 0, first = 0; contour < outline.n_contours; ++contour) {
        // FreeType stores the index of a contour's last point, so `end` is one past it. Points 0 1
        // 2 3 become 0 3 2 1, and the tags must move in step, as they say which points are on the
        // curve.
        const int end = outline.contours[contour] + 1;
        std::reverse(outline.points + first + 1, outline.points + end);
        std::reverse(outline.tags + first + 1, outline.tags + end);
        first = end;
    }
}

PathData& PathOf(void* user) {
    return *static_cast<PathData*>(user);
}

constexpr FT_Outline_Funcs kPathBuilder = {
    .move_to =
        [](const FT_Vector* to, void* user) {
            // FreeType does not report the end of a contour, so the start of the next one closes
            // the one before.
            PathOf(user).Close();
            PathOf(user).MoveTo(Pixels(to->x), Pixels(to->y));
            // Zero lets the decomposition go on; any other value would stop it and come back as
            // its error.
            return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* user) {
            PathOf(user).LineTo(Pixels(to->x), Pixels(to->y));
            return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
            PathOf(user).ConicTo(Pixels(control->x), Pixels(control->y), Pixels(to->x), Pixels(to->y));
            return 0;
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            PathOf(user).CubicTo(Pixels(first->x), Pixels(first->y), Pixels(second->x), Pixels(second->y),
                                 Pixels(to->x), Pixels(to->y));
            return 0;
        },
};

}  // namespace

Face::Face(std::unique_ptr<FreeType> freeType, int pixelSize)
    : m_freeType(std::move(freeType)), m_pixelSize(pixelSize) {}

Face::~Face() = default;

std::unique_ptr<Face> Face::Open(platform::ByteView bytes, int pixelSize) {
    return OpenFace({.flags = FT_OPEN_MEMORY, .memory_base = bytes.data(), .memory_size = std::ssize(bytes)},
                    pixelSize);
}

std::unique_ptr<Face> Face::Open(const std::filesystem::path& file, int pixelSize) {
    return OpenFace({.flags = FT_OPEN_PATHNAME, .pathname = const_cast<char*>(file.c_str())}, pixelSize);
}

std::optional<Size> Face::Metrics() const {
    const FT_Size size = m_freeType->face->size;
    if (!size) return std::nullopt;
    return Size{Pixels(size->metrics.max_advance), Pixels(size->metrics.height)};
}

GlyphOutcome Face::LoadGlyph(char32_t codePoint, GlyphStyle style) {
    const FT_Face face = m_freeType->face.get();
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    // Index 0 is the font's missing glyph, so an unmapped character is reported as an error and
    // not drawn as a placeholder.
    if (index == 0) return {.error = "FT_Get_Char_Index failed."};
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) || !face->glyph)
        return {.error = "FT_Load_Glyph failed."};

    FT_Outline& outline = face->glyph->outline;
    FT_Pos advance = face->glyph->metrics.horiAdvance;
    if (style.bold) {
        // Taking off the old width and adding the new one widens the advance by just what
        // emboldening added: an advance of 600 with widths of 500 and 530 becomes 630.
        advance -= WidthOf(outline);
        if (FT_Outline_Embolden(&outline, kBoldStrength)) return {.error = "FT_Outline_Embolden failed."};
        advance += WidthOf(outline);
    }
    // The shear comes after the advance is settled, so slanting does not change the spacing.
    if (style.italic) FT_Outline_Transform(&outline, &kItalicShear);
    // PostScript outlines wind against rectangles, so a bar through them would cut holes where they meet.
    if (FT_Outline_Get_Orientation(&outline) == FT_ORIENTATION_POSTSCRIPT) ReverseContours(outline);

    // With room for the most nodes an outline can give, nothing throws inside FreeType.
    PathData upright;
    upright.Reserve(outline.n_points + 2 * outline.n_contours);
    if (FT_Outline_Decompose(&outline, &kPathBuilder, &upright))
        return {.error = "FT_Outline_Decompose failed."};

    auto glyph = std::make_shared<Glyph>();
    // At a pixel size of 1000, a point 700 above the baseline lands at y = 300 and one 200 below
    // it at y = 1200.
    glyph->path.Append(upright, {.sy = -1, .dy = static_cast<double>(m_pixelSize)});
    glyph->advance = Pixels(advance);
    return {.glyph = std::move(glyph)};
}

}  // namespace PathLib
