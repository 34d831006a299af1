// Labels are immutable: an edit makes a new one that shares the rest, and so keeps what the page does not understand.

import { kDocumentName } from "./archive.js";
import { numberOr } from "./units.js";

// In millimetres.
export const kPaperLimits = { min: 1, max: 1000 };
export const kResolutions = [203, 300, 600];
export const kMaxLabelsPerSide = 100;

export function newLabel(paper) {
    // The renderer wants a printer language named, though nothing depends on it.
    const document = { version: 1, paper: { language: "ZPLII", elements: [], ...paper } };
    return { document, documentName: kDocumentName, files: new Map() };
}

export const paperOf = (label) => label.document.paper;
export const withPaper = (label, paper) => ({ ...label, document: { ...label.document, paper } });

export const elementsOf = (label) => (Array.isArray(paperOf(label).elements) ? paperOf(label).elements : []);
export const withElements = (label, elements) => withPaper(label, { ...paperOf(label), elements });

export function withElement(label, index, element) {
    const elements = elementsOf(label).map((old, i) => (i === index ? element : old));
    return withElements(label, elements);
}

// Stores a picture under a number that nothing in the archive uses yet.
export function withPicture(label, bytes) {
    const stored = [...label.files.keys()].map((name) => Number(/^image\/(\d{5})\.png$/i.exec(name)?.[1] ?? 0));
    const number = Math.max(numberOr(paperOf(label).images, 0), 0, ...stored) + 1;
    const files = new Map(label.files).set(`image/${String(number).padStart(5, "0")}.png`, bytes);
    return { label: { ...withPaper(label, { ...paperOf(label), images: number }), files }, number };
}

// The sheet as the renderer lays it out: values that it refuses fall back to its defaults.
export function sheetOf(paper) {
    const count = (key) => (Number.isInteger(paper[key]) && paper[key] <= kMaxLabelsPerSide ? paper[key] : 1);
    const length = (key) => (Number.isInteger(paper[key]) ? Math.max(paper[key], 0) : 0);
    const [rows, columns] = [Math.max(count("row"), 1), Math.max(count("column"), 1)];
    const [stepX, stepY] = [length("width") + length("colspacing"), length("height") + length("rowspacing")];
    return {
        rows,
        columns,
        width: length("left") + columns * stepX - length("colspacing") + length("right"),
        height: length("top") + rows * stepY - length("rowspacing") + length("bottom"),
        cell: (row, column) => ({ x: length("left") + column * stepX, y: length("top") + row * stepY }),
    };
}
