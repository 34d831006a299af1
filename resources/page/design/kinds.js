// The kinds of element: what each is called, and what a new one is like.

import { stringify } from "../model/json.js";
import { Type } from "../model/types.js";
import { clamp, fromDots, toDots } from "../model/units.js";
import { t } from "../texts/texts.js";

const kThickness = 25;
const kShapeOutline = { thickness: kThickness };

// New elements are in proportion to the paper. `unit` is the height of a comfortable line of text.
function proportions({ width, height, dpi }) {
    const unit = clamp(Math.round(Math.min(width, height) / 800) * 100, 300, 700);
    return { unit, wide: Math.min(Math.round(width / 200) * 120, unit * 10), dpi };
}

const shape = (extra) => (size) => ({ width: size.unit * 4, height: size.unit * 3, ...kShapeOutline, ...extra });

function newText({ unit, wide }) {
    return { width: wide, height: unit, autoSize: false, autoScale: true, fontSize: unit, text: t("Text") };
}

function newParagraph({ unit, wide }) {
    return { width: wide, height: unit * 3, autoSize: false, fontSize: unit, text: t("Several lines\nof text") };
}

// The boxes of barcodes are corrected once the renderer has drawn them.
function newBarcode({ unit, dpi }) {
    const pixelWidth = Math.max(1, toDots(25, dpi));
    const box = { width: fromDots(79 * pixelWidth, dpi), height: unit * 2 + fromDots(9 * pixelWidth, dpi) };
    return { ...box, codeType: "Code 128", text: "12345678", pixelWidth, pixelHeight: unit * 2, interpretation: true };
}

function newMatrix({ unit, dpi }) {
    const module = Math.max(1, toDots(unit / 7, dpi));
    const side = fromDots(21 * module, dpi);
    const symbol = { codeType: "QR Code", text: "Tessaly", correctLevel: 1 };
    return { width: side, height: side, ...symbol, pixelWidth: module, pixelHeight: module };
}

function newTable({ unit, wide }) {
    const columns = Array(3).fill(Math.round(wide / 300) * 100);
    return { row: 3, column: 3, rows: Array(3).fill(unit), columns, ...kShapeOutline };
}

export const newGridColumn = (Name, DataSource, Weight = 1) => ({ Name, Value: "", DataSource, Align: 0, Weight });

function newGrid({ unit, wide }) {
    const detail = stringify([newGridColumn(t("Item"), "item", 2), newGridColumn(t("Qty"), "qty")]);
    const rows = { rowHeight: unit, rowType: 0, rowCount: 3 };
    return { width: wide, ...rows, borderWidth: kThickness, fontSize: unit - 50, dataSource: "lines", detail };
}

const newLine = ({ wide }) => ({ x1: 0, y1: 0, x2: wide, y2: 0, ...kShapeOutline });

// Only the picture's shape is known here; it is scaled down to a sensible size.
function newPicture({ unit }, { number, width, height }) {
    const scale = (unit * 4) / Math.max(width, height);
    return { src: number, width: Math.ceil(width * scale), height: Math.ceil(height * scale) };
}

// In the toolbox's order. A kind without `make` can be edited but not added.
export const kKinds = [
    { type: Type.text, glyph: "text", label: "Text", make: newText },
    { type: Type.paragraph, glyph: "paragraph", label: "Paragraph", make: newParagraph },
    { type: Type.barcode, glyph: "barcode", label: "Barcode", make: newBarcode },
    { type: Type.matrix, glyph: "matrix", label: "2D code", make: newMatrix },
    { type: Type.picture, glyph: "picture", label: "Picture", make: newPicture },
    { type: Type.line, glyph: "line", label: "Line", make: newLine },
    { type: Type.box, glyph: "box", label: "Box", make: shape() },
    { type: Type.ellipse, glyph: "ellipse", label: "Ellipse", make: shape() },
    { type: Type.diamond, glyph: "diamond", label: "Diamond", make: shape() },
    { type: Type.triangle, glyph: "triangle", label: "Triangle", make: shape({ limit: 1 }) },
    { type: Type.table, glyph: "table", label: "Table", make: newTable },
    { type: Type.grid, glyph: "grid", label: "Data grid", make: newGrid },
    { type: Type.path, glyph: "path", label: "Free shape" },
];

const kUnknownKind = { glyph: "unknown", label: "Unknown element" };

export const kindOf = (element) => kKinds.find(({ type }) => type === element?.type) ?? kUnknownKind;

// At the paper's top-left corner.
export function newElement({ type, make }, paper, picture) {
    return { type, ...(type === Type.line ? {} : { x: 0, y: 0 }), ...make(proportions(paper), picture) };
}
