#pragma once

#include <cairo.h>

// Labels repeat their lettering: the same glyphs at the same places, print after print. Filling outlines
// is most of what drawing a label costs, so the coverage of each glyph is kept, for the very position of
// its points within a pixel, and laid onto the next label through cairo's own compositing.
namespace PathLib {

// Fills the context's current path with its source, as cairo_fill_preserve does, but through kept
// coverage. Contours that share no pixel are kept apart, so that a glyph is found again wherever it
// stands shifted by whole pixels; those that share one are filled together. Each pixel still gets its
// coverage from one fill of the contours that reach it, which differs from filling the whole path only
// by cairo's rounding of edges.
void FillPreservingThroughCache(cairo_t* context);

}  // namespace PathLib
