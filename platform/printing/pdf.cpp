/*
 * Records the page once, then paints that recording onto each page of a PDF gathered in memory.
 * Cairo objects remember their first error, so one check at the end covers all the drawing, and a
 * failure yields no document.
 */
#include "platform/printing/pdf.h"

#include <cairo-pdf.h>

#include <new>

namespace platform {
namespace {

// An exception must not unwind through cairo's C code, so it becomes a status that the surface
// keeps.
cairo_status_t Append(void* document, const unsigned char* data, unsigned length) {
    try {
        Bytes& bytes = *static_cast<Bytes*>(document);
        bytes.insert(bytes.end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_NO_MEMORY;
    }
}

}  // namespace

std::optional<Bytes> EncodePdf(const Page& page, const PdfLayout& layout, int count) {
    // Recorded once, the picture is stored once, however many pages show it.
    const cairo_rectangle_t area = {0, 0, static_cast<double>(layout.printable.width),
                                    static_cast<double>(layout.printable.height)};
    const Surface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &area));
    const Context recorder(cairo_create(recording.get()));
    page.Paint(recorder.get());

    Bytes document;
    const Surface surface(
        cairo_pdf_surface_create_for_stream(&Append, &document, layout.width, layout.height));
    const Context context(cairo_create(surface.get()));
    // From here a unit is one dot: at 300 dpi, 0.24 points. The scale comes before the source,
    // whose position is fixed by the matrix in force when it is set.
    cairo_scale(context.get(), kPointsPerInch / layout.resolution.width,
                kPointsPerInch / layout.resolution.height);
    cairo_set_source_surface(context.get(), recording.get(), layout.margin.width, layout.margin.height);
    for (int i = 0; i < count; ++i) {
        cairo_paint(context.get());
        cairo_show_page(context.get());
    }
    // Finishing writes the rest of the file through Append, so `document` is complete only after
    // this.
    cairo_surface_finish(surface.get());

    if (cairo_status(recorder.get()) || cairo_status(context.get()) || cairo_surface_status(surface.get()))
        return std::nullopt;
    return document;
}

}  // namespace platform
