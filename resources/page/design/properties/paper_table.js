// Everything that can be set on the paper, as sections of rows.

import { atResolution } from "../../model/barcode_size.js";
import { kMaxLabelsPerSide, kPaperLimits, kResolutions } from "../../model/label.js";
import { choice, color, integer, length, named } from "./rows.js";

const kRotations = [0, 90, 180, 270].map((value) => ({ value, text: `${value}°` }));
const kCount = { min: 1, max: kMaxLabelsPerSide, fallback: 1 };

// Modules are counted in dots, so barcodes would change their size with the resolution.
function withResolution(paper, dpi) {
    if (!Array.isArray(paper.elements)) return { ...paper, dpi };
    return { ...paper, dpi, elements: paper.elements.map((element) => atResolution(element, paper.dpi, dpi)) };
}

const kLabel = [
    length("width", "Width", kPaperLimits),
    length("height", "Height", kPaperLimits),
    choice("dpi", "Resolution (dpi)", named(kResolutions), {
        hint: "It must be the printer's, or the label prints at another size.",
        set: withResolution,
    }),
    length("corner", "Corner radius"),
    color("color", "Stock colour", { fallback: 0xffffff }),
];

const kSheet = [
    { control: "sheet", get: (paper) => paper },
    integer("row", "Rows", kCount),
    integer("column", "Columns", kCount),
    length("rowspacing", "Row gap"),
    length("colspacing", "Column gap"),
    choice("rotate", "Print turned by", kRotations),
];

const kMargins = [length("left", "Left"), length("right", "Right"), length("top", "Top"), length("bottom", "Bottom")];

export const kPaperSections = [
    { label: "Paper", rows: kLabel },
    { label: "Sheet", rows: kSheet },
    { label: "Margins", rows: kMargins },
];
