// Whether the renderer would lose some of a text's ink at the edges of its box. Only it knows where its glyphs
// fall, so it draws the texts, many in one probe label: each as its element would be drawn, but in a box that
// reaches beyond the real one wherever that leaves the layout as it is, and so keeps what the real box would clip.

import { probePicture } from "../design/pictures.js";
import { pack } from "../model/archive.js";
import { newLabel } from "../model/label.js";
import { Type } from "../model/types.js";
import { fromDots, kUnitsPerInch, toDots } from "../model/units.js";
import { drawnOnCanvas } from "../ui/files.js";

// Clear of the paper's outline, and of each other.
const kInset = 4;
const kGap = 2;
// The renderer draws a box one dot up and left of where its place says.
const kDrawnShift = 1;
const kMaxSide = 32000;
// The probe's layout is all in dots, whatever the paper's resolution; the lowest paper is 1 mm.
const kDpi = 80;
const kMinPaper = 100;
// About a quarter of a second of drawing, far from what a picture may take. A character's outline costs as much as
// the square of its size, beyond a few hundred dots; a picture, as much as its dots.
const kMaxWorkPerProbe = 40000;
const kCostlySize = 288;
const kMaxProbeBytes = 2 * 1024 * 1024;
const kMaxProbeDots = 4000000;

const roundHalfAway = (x) => (x > 0 ? Math.floor(x + 0.5) : Math.ceil(x - 0.5));
// Each multiplies and divides in the order that the renderer does.
export const elementDots = (units, dpi) => roundHalfAway(units * (dpi / kUnitsPerInch));
export const bytesOf = (text) => new TextEncoder().encode(text).length;

// At less than a dot a unit, every number of dots has a length.
function unitsFor(dots) {
    const guess = fromDots(dots, kDpi);
    const units = [guess, guess - 1, guess + 1].find((each) => elementDots(each, kDpi) === dots);
    if (units === undefined) throw new RangeError(`No length is ${dots} dots`);
    return units;
}

// The renderer reads an alignment of 0 to 2 only, and starts from the top left.
const alignment = (value) => (Number.isInteger(value) && value >= 0 && value <= 2 ? value : 0);
// Room for a line and more: glyphs reach a little beyond their line, and the next line starts within one.
const marginFor = (size) => size + Math.ceil(size / 4) + 1;

// Where the probe's box reaches beyond the real one. A paragraph's lines break at its width, and stand where its
// vertical alignment puts them: a taller box moves them by what it adds above them. A single line always stands at
// the top of its box, and where its horizontal alignment puts it along the width.
function reachOf({ oneLine, element, height, size }) {
    const margin = marginFor(size);
    if (oneLine) {
        const along = alignment(element.alignHov);
        const [left, right] = [along === 0 ? 0 : margin, along === 2 ? 0 : margin];
        return { left, right, top: 0, bottom: Math.max(0, size - height) + margin };
    }
    const down = alignment(element.alignVer);
    return { left: 0, right: 0, top: down === 0 ? 0 : margin, bottom: down === 2 ? 0 : margin };
}

// A case is { element, oneLine, width, height, size, spacing, text }: `text` in the font, bold, italic, bars and
// alignments of `element`, with the lengths in dots. Letters are black on a magenta background, which the renderer
// lays on the text's bounds: a red below full is ink, and a green below full is ink or the text's bounds.
function drawingOf(each, x, y) {
    const { element, oneLine, width, height, size, spacing, text } = each;
    const { left, right, top, bottom } = reachOf(each);
    const { font, bold, italic, underline, strikeout, alignHov, alignVer } = element;
    return {
        type: oneLine ? Type.text : Type.paragraph,
        ...{ font, bold, italic, underline, strikeout, alignHov, alignVer },
        charSpacing: spacing > 0 ? unitsFor(spacing) : undefined,
        x: unitsFor(x),
        y: unitsFor(y),
        width: unitsFor(left + width + right),
        height: unitsFor(top + height + bottom),
        fontSize: unitsFor(size),
        autoSize: false,
        fill: 0xff00ff,
        text,
    };
}

// The parts of a case's probe box that lie beyond the real box, each drawn on its own columns of the probe paper:
// a paragraph's are as wide as its box, so their rows alone are on the paper, and a single line's box is small.
function partsOf(each) {
    const reach = reachOf(each);
    const [across, down] = [reach.left + each.width + reach.right, reach.top + each.height + reach.bottom];
    if (each.oneLine) return [{ each, reach, x: 0, y: 0, width: across, height: down }];
    const parts = [];
    if (reach.top > 0) parts.push({ each, reach, x: 0, y: 0, width: across, height: reach.top });
    if (reach.bottom > 0) {
        parts.push({ each, reach, x: 0, y: down - reach.bottom, width: across, height: reach.bottom });
    }
    return parts;
}

// What one part shows: whether some ink lies outside the real box, and whether the text may reach beyond what the
// part shows, which is when it covers the part's far edge.
function readPart({ each, reach, width, height, y: top }, pixels) {
    const at = (x, y) => 4 * (y * width + x);
    const inBox = (x, y) =>
        x >= reach.left && x < reach.left + each.width && y + top >= reach.top && y + top < reach.top + each.height;
    let [inked, far] = [false, false];
    for (let y = 0; y < height && !inked; y++) {
        for (let x = 0; x < width; x++) {
            if (pixels[at(x, y)] < 255 && !inBox(x, y)) {
                inked = true;
                break;
            }
        }
    }
    const covered = (x, y) => pixels[at(x, y) + 1] < 255;
    const row = (y) => Array.from({ length: width }, (_, x) => covered(x, y)).some(Boolean);
    const column = (x) => Array.from({ length: height }, (_, y) => covered(x, y)).some(Boolean);
    const isFirst = top === 0;
    if (!each.oneLine) far = isFirst && reach.top > 0 ? row(0) : row(height - 1);
    else far = (reach.left > 0 && column(0)) || (reach.right > 0 && column(width - 1));
    return { inked, far };
}

async function drawn(batch, category) {
    const parts = batch.flatMap(partsOf);
    let right = kInset;
    const lefts = parts.map(({ width }) => [right, (right += width + kGap)][0]);
    const tallest = Math.max(...parts.map(({ height }) => height));
    const [across, down] = [Math.max(right + kInset, kMinPaper), Math.max(tallest + 2 * kInset, kMinPaper)];
    const elements = parts.map((part, i) => drawingOf(part.each, lefts[i] - part.x, kInset - part.y));
    const label = newLabel({ width: unitsFor(across), height: unitsFor(down), dpi: kDpi, elements });
    const image = await probePicture(await pack(label), category);
    if (image?.naturalWidth !== across || image.naturalHeight !== down) throw new Error("The probe drew no picture");

    const canvas = drawnOnCanvas(image).getContext("2d");
    const shown = parts.map((part, i) => {
        const [x, y] = [lefts[i] - kDrawnShift, kInset - kDrawnShift];
        return readPart(part, canvas.getImageData(x, y, part.width, part.height).data);
    });
    // A case whose text may reach beyond what its parts show, and whose ink they show none of, cannot be told.
    return batch.map((each) => {
        const own = shown.filter((_, i) => parts[i].each === each);
        if (own.some(({ inked }) => inked)) return true;
        return own.some(({ far }) => far) ? null : false;
    });
}

const fitsProbe = (each) =>
    partsOf(each).every(({ width, height }) => Math.max(width, height) + 2 * kInset <= kMaxSide);

// As many cases as one probe draws quickly and its file holds.
function* batches(cases) {
    let [batch, work, bytes, across, tallest] = [[], 0, 0, 0, 0];
    for (const each of cases) {
        const [cost, size] = [each.text.length * (1 + (each.size / kCostlySize) ** 2), bytesOf(each.text) + 600];
        const parts = partsOf(each);
        const wide = parts.reduce((sum, { width }) => sum + width + kGap, 0);
        const high = Math.max(tallest, ...parts.map(({ height }) => height));
        const over =
            across + wide + 2 * kInset > kMaxSide ||
            (across + wide) * high > kMaxProbeDots ||
            work + cost > kMaxWorkPerProbe ||
            bytes + size > kMaxProbeBytes;
        if (batch.length > 0 && over) {
            yield batch;
            [batch, work, bytes, across, tallest] = [[], 0, 0, 0, 0];
        }
        batch.push(each);
        [work, bytes, across] = [work + cost, bytes + size, across + wide];
        tallest = Math.max(tallest, ...parts.map(({ height }) => height));
    }
    if (batch.length > 0) yield batch;
}

// For each case, whether the renderer would lose some of its ink; null when the probe cannot tell. Throws when a
// probe cannot be drawn.
export async function losesInk(cases, category) {
    const answers = new Map();
    const drawable = cases.filter(fitsProbe);
    for (const batch of batches(drawable)) {
        const found = await drawn(batch, category);
        batch.forEach((each, i) => answers.set(each, found[i]));
    }
    return cases.map((each) => answers.get(each) ?? null);
}
