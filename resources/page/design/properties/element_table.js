// Everything that can be set on an element, as sections of rows.

import { frameOf, rotated, sized } from "../../model/geometry.js";
import { kPaperLimits } from "../../model/label.js";
import { canEncode, kSymbologies, symbologyOf, withSymbology } from "../../model/symbologies.js";
import { Type, isBarcode, isText } from "../../model/types.js";
import { fontFamilies } from "../../native/desktop.js";
import { describeSymbology, t } from "../../texts/texts.js";
import { isKnownToDrawNothing } from "../measure.js";
import { kBindingRows, kGridColumns } from "./binding_rows.js";
import {
    choice, color, fillColor, flags, integer, kAlignments, length, lengths, lines, named, ofType, only, position,
    segments, text, toggle, warning,
} from "./rows.js";

const kVerticalAlignments = [
    { value: 0, glyph: "alignTop", label: "Top" },
    { value: 1, glyph: "alignMiddle", label: "Middle" },
    { value: 2, glyph: "alignBottom", label: "Bottom" },
];
const kCaptionAlignments = [...kAlignments, { value: 3, glyph: "alignSpread", label: "Spread" }];
const kTextStyles = [
    { value: "bold", glyph: "bold", label: "Bold" },
    { value: "italic", glyph: "italic", label: "Italic" },
    { value: "underline", glyph: "underline", label: "Underline" },
    { value: "strikeout", glyph: "strikeout", label: "Strike out" },
];
const kLineStyles = [
    { value: 0, label: "Solid" },
    { value: 1, label: "Dashed" },
    { value: 2, label: "Dotted" },
    { value: 3, label: "Dash dot" },
    { value: 4, label: "Dash dot dot" },
];
const kTriangles = [
    { value: 1, label: "Isosceles" },
    { value: 2, label: "Right-angled" },
];
const kCorrectionLevels = ["L 7%", "M 15%", "Q 25%", "H 30%"].map((level, value) => ({ value, text: level }));
const kGridHeights = [
    { value: 0, label: "Always all rows" },
    { value: 1, label: "As many as the data has" },
];

const range = (first, last) => Array.from({ length: last - first + 1 }, (_, i) => first + i);
const automaticOr = (value, others) => [{ value, label: "Automatic" }, ...named(others)];

const isShape = ofType(Type.box, Type.ellipse, Type.diamond, Type.triangle);
const isRuled = (element) => isShape(element) || ofType(Type.line, Type.table)(element);
const hasBars = (element) => element.type === Type.barcode && !symbologyOf(element).barsOnly;
// The retail symbologies lay their digits out in one way only.
const hasFreeCaption = (element) => hasBars(element) && element.interpretation === true && !symbologyOf(element).digits;

function contentProblem(element) {
    if (!element.text) return t("Without a text this element prints nothing, not even its data.");
    if (!isBarcode(element)) return null;
    if (!canEncode(element)) return describeSymbology(element);
    return isKnownToDrawNothing(element) ? t("This text does not fit in the symbol.") : null;
}

// One line is as high as its font.
function withFontSize(element, fontSize) {
    return { ...element, fontSize, height: element.type === Type.text ? fontSize : element.height };
}

// The module of a 2D code keeps its proportions.
function withModule(element, pixelWidth) {
    if (element.type === Type.barcode) return { ...element, pixelWidth };
    return { ...element, pixelWidth, pixelHeight: Math.ceil((pixelWidth * element.pixelHeight) / element.pixelWidth) };
}

// The renderer reads the version and the mask only when the level is given.
const withLevel = (key) => (element, value) => ({ correctLevel: 1, ...element, [key]: value });

// A table's `row` and `column` must be the lengths of its `rows` and `columns`.
const withSizes = (key) => (table, sizes) => ({ ...table, [key]: sizes.length, [`${key}s`]: sizes });
const withCount = (key) => (table, count) => {
    const sizes = table[`${key}s`];
    return withSizes(key)(table, Array.from({ length: count }, (_, i) => sizes[i] ?? sizes.at(-1) ?? 0));
};

function side(key, label, limits = { min: 0.1 }) {
    const set = (element, value, { paper }) => {
        const { width, height } = { ...frameOf(element), [key]: value };
        return sized(element, width, height, paper.dpi);
    };
    return length(key, label, { ...limits, get: (element) => frameOf(element)[key], set });
}

// In millimetres. A line may be as high as the largest label, which the renderer draws at any printer's
// resolution; beyond, no part of it could ever be printed whole.
const kFontSizes = { min: 0.5, max: kPaperLimits.max };

const kFont = [
    choice("font", "Font", () => named(fontFamilies), { half: true, get: ({ font }) => font || fontFamilies[0] }),
    length("fontSize", "Size", { ...kFontSizes, set: withFontSize }),
];

const kText = [
    only(ofType(Type.text), text("text", "Content")),
    only(ofType(Type.paragraph), lines("text", "Content")),
    warning(contentProblem),
    kFont,
    flags("style", "Style", kTextStyles, { half: true }),
    length("charSpacing", "Letter spacing"),
    color("color", "Colour"),
    fillColor("fill", "Background"),
    only(
        (element) => element.autoSize !== true,
        segments("alignHov", "Align", kAlignments, { half: true }),
        only(ofType(Type.paragraph), segments("alignVer", "Vertical", kVerticalAlignments, { half: true })),
        only(ofType(Type.text), toggle("autoScale", "Squeeze long text to fit")),
    ),
    toggle("autoSize", "Let text run past the box"),
    toggle("inverse", "Invert", { set: (element, inverse) => ({ ...element, inverse, inverseBounds: inverse }) }),
    only((element) => element.inverse === true, toggle("inverseBounds", "Fill the whole box")),
];

const kBarcode = [
    choice("codeType", "Symbology", named(kSymbologies.map(({ name }) => name)), { set: withSymbology }),
    only(ofType(Type.barcode), text("text", "Content")),
    only(ofType(Type.matrix), lines("text", "Content")),
    warning(contentProblem),
    integer("pixelWidth", "Module (dots)", { min: 1, max: 100, set: withModule }),
    only(hasBars, length("pixelHeight", "Bar height", { min: 0.5 })),
    only(
        (element) => element.codeType === "QR Code",
        choice("correctLevel", "Error correction", kCorrectionLevels, { half: true, fallback: 1 }),
        choice("version", "Version", automaticOr(0, range(1, 40)), { half: true, set: withLevel("version") }),
        choice("maskingno", "Mask", automaticOr(-1, range(0, 7)), { half: true, set: withLevel("maskingno") }),
    ),
    only((element) => symbologyOf(element).ratio, choice("wideRaito", "Wide bar ratio", named([2, 3]))),
    only((element) => symbologyOf(element).check, toggle("autoGenDigit", "Add the check digit")),
    only(hasBars, toggle("interpretation", "Show the text")),
    only(
        hasFreeCaption,
        segments("align", "Align", kCaptionAlignments, { half: true, fallback: 1 }),
        integer("fontSize", "Text size (modules)", {
            min: 7,
            max: 20,
            get: (element) => (element.curstomFont === true ? element.fontSize : 9),
            set: (element, fontSize) => ({ ...element, fontSize, curstomFont: true }),
        }),
        toggle("above", "Text above the bars"),
    ),
    toggle("fixed", "Stretch to the box"),
    warning((element) => element.fixed === true && t("Stretched bars miss the printer's dots and may scan badly.")),
];

const kPicture = [
    toggle("singleColor", "Print in black and white"),
    integer("threshValue", "Threshold (0 is automatic)", { max: 254, half: false }),
];

const kTable = [
    integer("row", "Rows", { min: 1, max: 100, set: withCount("row") }),
    integer("column", "Columns", { min: 1, max: 100, set: withCount("column") }),
    lengths("rows", "Row heights", { set: withSizes("row") }),
    lengths("columns", "Column widths", { set: withSizes("column") }),
];

const kGrid = [
    text("dataSource", "List field"),
    warning((grid) => !grid.dataSource && t("Without a list field the grid prints nothing.")),
    integer("rowCount", "Rows", { min: 1, max: 200 }),
    length("rowHeight", "Row height", { min: 0.5 }),
    choice("rowType", "Rows drawn", kGridHeights),
    kFont,
    length("borderWidth", "Line width"),
    choice("borderStyle", "Line style", kLineStyles, { half: true }),
    color("textColor", "Text colour"),
    color("borderColor", "Line colour"),
];

const kAppearance = [
    only(isRuled, length("thickness", "Line width"), choice("style", "Line style", kLineStyles, { half: true })),
    color("color", "Colour"),
    only((element) => isShape(element) || element.type === Type.table, fillColor("fill", "Fill")),
    only(ofType(Type.box), length("corner", "Corner radius")),
    only(ofType(Type.triangle), choice("limit", "Shape", kTriangles)),
];

const kPlacement = [
    only(ofType(Type.line), position("x1", "Start X"), position("y1", "Start Y")),
    only(ofType(Type.line), position("x2", "End X"), position("y2", "End Y")),
    only(
        (element) => element.type !== Type.line,
        [position("x", "X"), position("y", "Y"), side("width", "Width")],
        // A single line is as high as its font.
        only(ofType(Type.text), side("height", "Height", kFontSizes)),
        only((element) => element.type !== Type.text, side("height", "Height")),
        only(
            (element) => element.type !== Type.grid,
            integer("orient", "Rotation", { min: -360, max: 360, step: 90, unit: "°", set: rotated }),
        ),
    ),
    toggle("noprint", "Do not print"),
];

export const kElementSections = [
    { label: "Text", when: isText, rows: kText },
    { label: "Barcode", when: isBarcode, rows: kBarcode },
    { label: "Picture", when: ofType(Type.picture), rows: kPicture },
    { label: "Table", when: ofType(Type.table), rows: kTable },
    { label: "Data grid", when: ofType(Type.grid), rows: kGrid },
    { label: "Grid columns", when: ofType(Type.grid), rows: [kGridColumns] },
    { label: "Appearance", when: (element) => isRuled(element) || element.type === Type.path, rows: kAppearance },
    { label: "Data", when: (element) => isText(element) || isBarcode(element), rows: kBindingRows },
    { label: "Data", when: ofType(Type.picture), rows: [text("dataSource", "Field with a Base64 picture")] },
    { label: "Position", when: () => true, rows: kPlacement },
];
