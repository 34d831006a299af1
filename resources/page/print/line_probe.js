// Whether the renderer gives a text more lines than a box holds. Only it knows its lines, so it draws the texts, many
// in one probe label: each in a box one line taller than the real one, aligned to the bottom, with a background that
// reaches the top row of that box only when there are more lines than the real box holds.

import { probePicture } from "../design/pictures.js";
import { pack } from "../model/archive.js";
import { newLabel } from "../model/label.js";
import { Type } from "../model/types.js";
import { fromDots, kUnitsPerInch, toDots } from "../model/units.js";
import { drawnOnCanvas } from "../ui/files.js";

// Each text owns the last columns of its box: the texts to its left end before them, and those to its right are
// drawn first and then wiped off them.
const kWindow = 16;
const kFirstRight = 1 + kWindow; // Right of the paper's outline.
const kMaxSide = 32000;
// The lowest paper, 1 mm, is then three dots: the outline, the row that tells, the outline. The fewer rows, the
// less each text costs; its layout is all in dots, whatever the paper's resolution.
const kDpi = 80;
const kPaperHeight = 100;
// About a quarter of a second of drawing, far from what a picture may take. A character's outline costs as much as
// the square of its size, beyond a few hundred dots.
const kMaxWorkPerProbe = 40000;
const kCostlySize = 288;
const kMaxProbeBytes = 2 * 1024 * 1024;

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

// A case is { style, width, size, spacing, lines, text }: `text` in the font, bold and italic of `style`, which
// are an element's keys, with the other lengths in dots, in a box of `lines` lines.
function drawingOf({ style, width, size, spacing, lines, text }, right) {
    const { font, bold, italic } = style;
    return {
        type: Type.paragraph,
        ...{ font, bold, italic, charSpacing: spacing > 0 ? unitsFor(spacing) : undefined },
        x: unitsFor(right + 1 - width),
        y: unitsFor(2),
        width: unitsFor(width),
        height: unitsFor(lines * size + 1),
        fontSize: unitsFor(size),
        autoSize: false,
        alignHov: 2,
        alignVer: 2,
        fill: 0,
        color: 0xffffff,
        text,
    };
}

function wiper(right) {
    const [x, y, width, height] = [right - kWindow + 1, 2, kWindow, 1].map(unitsFor);
    const white = { color: 0xffffff, fill: 0xffffff, inverse: true, inverseBounds: true };
    return { type: Type.text, x, y, width, height, fontSize: height, autoSize: false, ...white, text: "." };
}

async function drawn(cases, category) {
    const rights = cases.map((_, i) => kFirstRight + i * kWindow);
    const pairs = cases.map((each, i) => [wiper(rights[i]), drawingOf(each, rights[i])]);
    const width = Math.max(kPaperHeight, unitsFor(rights.at(-1) + 2));
    const label = newLabel({ width, height: kPaperHeight, dpi: kDpi, elements: pairs.reverse().flat() });
    const image = await probePicture(await pack(label), category).catch(() => null);
    const [across, down] = [toDots(width, kDpi), toDots(kPaperHeight, kDpi)];
    if (image?.naturalWidth !== across || image.naturalHeight !== down) return cases.map(() => null);

    const row = drawnOnCanvas(image).getContext("2d").getImageData(0, 1, across, 1).data;
    const inked = (x) => row[4 * x] < 255 || row[4 * x + 1] < 255 || row[4 * x + 2] < 255;
    return rights.map((right) => Array.from({ length: kWindow }, (_, i) => right - 1 - i).some(inked));
}

// As many cases as one probe draws quickly and its file holds.
function* batches(cases) {
    let [batch, work, bytes] = [[], 0, 0];
    for (const each of cases) {
        const [cost, size] = [each.text.length * (1 + (each.size / kCostlySize) ** 2), bytesOf(each.text) + 600];
        const wide = kFirstRight + (batch.length + 1) * kWindow > kMaxSide;
        if (batch.length > 0 && (wide || work + cost > kMaxWorkPerProbe || bytes + size > kMaxProbeBytes)) {
            yield batch;
            [batch, work, bytes] = [[], 0, 0];
        }
        batch.push(each);
        [work, bytes] = [work + cost, bytes + size];
    }
    if (batch.length > 0) yield batch;
}

// For each case, whether its text has more lines than its box; null when the renderer drew nothing to tell.
export async function haveMoreLines(cases, category) {
    const answers = [];
    for (const batch of batches(cases)) {
        answers.push(...(await drawn(batch, category).catch(() => batch.map(() => null))));
    }
    return answers;
}
