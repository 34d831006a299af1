// Whether the renderer gives a text more lines than a box holds. Only it knows its lines, so it draws the texts, many
// in one probe label: each in a box one line taller than the real one, aligned to the bottom, with a background that
// reaches the top row of that box only when there are more lines than the real box holds.

import { probePicture } from "../design/pictures.js";
import { pack } from "../model/archive.js";
import { newLabel } from "../model/label.js";
import { Type } from "../model/types.js";
import { drawnOnCanvas } from "../ui/files.js";

export const kUnitsPerInch = 2540;

// Each text owns the last columns of its box: the texts to its left end before them, and those to its right are
// drawn first and then wiped off them.
const kWindow = 16;
const kFirstRight = 1 + kWindow; // Right of the paper's outline.
const kMaxSide = 32000;
// A quarter of a second of drawing, far from what a picture may take.
const kMaxCharactersPerProbe = 40000;
const kMaxProbeBytes = 2 * 1024 * 1024;

const roundHalfAway = (x) => (x > 0 ? Math.floor(x + 0.5) : Math.ceil(x - 0.5));
// Each multiplies and divides in the order that the renderer does.
export const elementDots = (units, dpi) => roundHalfAway(units * (dpi / kUnitsPerInch));
const paperDots = (units, dpi) => roundHalfAway((dpi * units) / kUnitsPerInch);
export const bytesOf = (text) => new TextEncoder().encode(text).length;

// At up to one dot a unit, every number of dots has a length.
function unitsFor(dots, dpi) {
    const guess = Math.round((dots * kUnitsPerInch) / dpi);
    const units = [guess, guess - 1, guess + 1].find((each) => elementDots(each, dpi) === dots);
    if (units === undefined) throw new RangeError(`No length is ${dots} dots`);
    return units;
}

// A case is { element, text, lines, spaced }: `text` set in `element`'s font and width, with its character spacing
// when `spaced`, in a box of `lines` lines.
function drawingOf({ element, text, lines, spaced }, right, dpi) {
    const { width, fontSize, font, bold, italic, charSpacing } = element;
    return {
        type: Type.paragraph,
        ...{ width, fontSize, font, bold, italic, charSpacing: spaced ? charSpacing : undefined },
        x: unitsFor(right + 1 - elementDots(width, dpi), dpi),
        y: unitsFor(2, dpi),
        height: unitsFor(lines * elementDots(fontSize, dpi) + 1, dpi),
        autoSize: false,
        alignHov: 2,
        alignVer: 2,
        fill: 0,
        color: 0xffffff,
        text,
    };
}

function wiper(right, dpi) {
    const [x, y, width, height] = [right - kWindow + 1, 2, kWindow, 1].map((dots) => unitsFor(dots, dpi));
    const white = { color: 0xffffff, fill: 0xffffff, inverse: true, inverseBounds: true };
    return { type: Type.text, x, y, width, height, fontSize: height, autoSize: false, ...white, text: "." };
}

async function drawn(cases, dpi, category) {
    const rights = cases.map((_, i) => kFirstRight + i * kWindow);
    const pairs = cases.map((each, i) => [wiper(rights[i], dpi), drawingOf(each, rights[i], dpi)]);
    const width = Math.max(100, unitsFor(rights.at(-1) + 2, dpi));
    const height = Math.max(100, Math.ceil((3 * kUnitsPerInch) / dpi));
    const label = newLabel({ width, height, dpi, elements: pairs.reverse().flat() });
    const image = await probePicture(await pack(label), category).catch(() => null);
    const [across, down] = [paperDots(width, dpi), paperDots(height, dpi)];
    if (image?.naturalWidth !== across || image.naturalHeight !== down) return cases.map(() => null);

    const row = drawnOnCanvas(image).getContext("2d").getImageData(0, 1, across, 1).data;
    const inked = (x) => row[4 * x] < 255 || row[4 * x + 1] < 255 || row[4 * x + 2] < 255;
    return rights.map((right) => Array.from({ length: kWindow }, (_, i) => right - 1 - i).some(inked));
}

// As many cases as one probe draws quickly and its file holds.
function* batches(cases) {
    let [batch, characters, bytes] = [[], 0, 0];
    for (const each of cases) {
        const [length, size] = [each.text.length, bytesOf(each.text) + 600];
        const wide = kFirstRight + (batch.length + 1) * kWindow > kMaxSide;
        const long = characters + length > kMaxCharactersPerProbe || bytes + size > kMaxProbeBytes;
        if (batch.length > 0 && (wide || long)) {
            yield batch;
            [batch, characters, bytes] = [[], 0, 0];
        }
        batch.push(each);
        [characters, bytes] = [characters + length, bytes + size];
    }
    if (batch.length > 0) yield batch;
}

// For each case, whether its text has more lines than its box; null when the renderer drew nothing to tell.
// The label's `dpi` is at most kUnitsPerInch.
export async function haveMoreLines(cases, dpi, category) {
    const answers = [];
    for (const batch of batches(cases)) {
        answers.push(...(await drawn(batch, dpi, category).catch(() => batch.map(() => null))));
    }
    return answers;
}
