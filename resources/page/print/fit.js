// Which rows have a text that the renderer would cut at its box. Only the renderer knows its lines, so it is asked:
// each text is drawn in a probe label, in a box one line taller than its own and aligned to the bottom, and the
// text's background reaches the top row of that box only when the text has more lines than its own box holds.

import { probePicture } from "../design/pictures.js";
import { pack } from "../model/archive.js";
import { newLabel } from "../model/label.js";
import { recordOf } from "../model/sheets.js";
import { fillTemplate } from "../model/template.js";
import { Format, Type, isText } from "../model/types.js";
import { textOf } from "../model/units.js";
import { drawnOnCanvas } from "../ui/files.js";

const kUnitsPerInch = 2540;
// The renderer leaves out a longer text, and a longer length.
const kMaxTextBytes = 16384;
const kMaxDots = 250000;

// Each text of a probe owns the last columns of its box: texts to its left end before them, and those to its right
// are drawn first, then wiped off them.
const kWindow = 16;
const kMaxSide = 32000;
const kFirstRight = 1 + kWindow; // Right of the paper's outline.
// Less than a second of drawing, well inside what a picture may take.
const kMaxCharactersPerProbe = 40000;
const kMaxProbeBytes = 2 * 1024 * 1024;
// No font has a glyph for it: it takes no room.
const kNothing = "\uffff";

const roundHalfAway = (x) => (x > 0 ? Math.floor(x + 0.5) : Math.ceil(x - 0.5));
// The two multiply and divide in the order that the renderer does.
const elementDots = (units, dpi) => roundHalfAway(units * (dpi / kUnitsPerInch));
const paperDots = (units, dpi) => roundHalfAway((dpi * units) / kUnitsPerInch);
const bytesOf = (text) => new TextEncoder().encode(text).length;

function unitsFor(dots, dpi) {
    const guess = Math.round((dots * kUnitsPerInch) / dpi);
    const units = [guess, guess - 1, guess + 1].find((each) => elementDots(each, dpi) === dots);
    if (units === undefined) throw new RangeError("No length draws so long");
    return units;
}

function fieldText(record, name) {
    const value = Object.hasOwn(record, name) ? record[name] : null;
    if (typeof value === "string") return value;
    if (value === null || value === undefined) return null;
    return Array.isArray(value) ? "[JsonArray]" : "[JsonObject]";
}

// What the element shows for a record, as far as the page can know it exactly: null where it does not know, or the
// element shows nothing.
function valueReader({ dataSource: field, format, formatType }) {
    if (!textOf(format)) return (record) => fieldText(record, field) || null;
    const type = Number.isInteger(formatType) && formatType >= 0 && formatType <= 2 ? formatType : Format.template;
    if (type !== Format.template) return null;
    return (record) => fillTemplate(format, field, (name) => fieldText(record, name)) || null;
}

// A text element that can cut its text, with its box in dots. The renderer leaves out one that its keys or its
// lengths would not let it draw.
function cuttingText(element, dpi) {
    if (!isText(element) || element.noprint === true || element.autoSize !== false) return null;
    if (!textOf(element.dataSource) || !textOf(element.text)) return null;
    const oneLine = element.type === Type.text;
    if (oneLine && element.autoScale === true) return null;
    const lengths = [element.x, element.y, element.width, element.height, element.fontSize];
    if (!lengths.every(Number.isInteger) || lengths.slice(2).some((n) => n < 1)) return null;
    const [, , width, height, size] = lengths.map((n) => elementDots(n, dpi));
    if (lengths.some((n) => Math.abs(elementDots(n, dpi)) > kMaxDots) || size < 1) return null;
    const read = valueReader(element);
    return read && { element, oneLine, width, size, lines: oneLine ? 1 : Math.floor(height / size), read };
}

// A case is { cutting, text, lines, spaced }: the text, drawn as the element draws it, in a box of that many lines.
function probeOf({ cutting, text, lines, spaced }, right, dpi) {
    const { width, fontSize, font, bold, italic, charSpacing } = cutting.element;
    return {
        type: Type.paragraph,
        ...{ width, fontSize, font, bold, italic, charSpacing: spaced ? charSpacing : undefined },
        x: unitsFor(right + 1 - cutting.width, dpi),
        y: unitsFor(2, dpi),
        height: unitsFor(lines * cutting.size + 1, dpi),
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

// Whether each case's text has more lines than its box, or null when the renderer drew no picture.
async function overfull(cases, dpi, category) {
    const rights = cases.map((_, i) => kFirstRight + i * kWindow);
    const drawn = cases.map((each, i) => [wiper(rights[i], dpi), probeOf(each, rights[i], dpi)]);
    const [width, height] = [unitsFor(rights.at(-1) + 2, dpi), Math.max(100, Math.ceil((3 * kUnitsPerInch) / dpi))];
    const label = newLabel({ width, height, dpi, elements: drawn.reverse().flat() });
    const image = await probePicture(await pack(label), category).catch(() => null);
    const size = [paperDots(width, dpi), paperDots(height, dpi)];
    if (image?.naturalWidth !== size[0] || image.naturalHeight !== size[1]) return cases.map(() => null);
    const row = drawnOnCanvas(image).getContext("2d").getImageData(0, 1, size[0], 1).data;
    const inked = (x) => row[4 * x] < 255 || row[4 * x + 1] < 255 || row[4 * x + 2] < 255;
    return rights.map((right) => Array.from({ length: kWindow }, (_, i) => right - 1 - i).some(inked));
}

// As many cases as one probe can draw quickly, and its file hold.
function* batches(cases) {
    let [batch, characters, bytes] = [[], 0, 0];
    for (const each of cases) {
        const [length, size] = [each.text.length, bytesOf(each.text) + 600];
        if (batch.length > 0 && (kFirstRight + (batch.length + 1) * kWindow > kMaxSide ||
            characters + length > kMaxCharactersPerProbe || bytes + size > kMaxProbeBytes)) {
            yield batch;
            [batch, characters, bytes] = [[], 0, 0];
        }
        batch.push(each);
        [characters, bytes] = [characters + length, bytes + size];
    }
    if (batch.length > 0) yield batch;
}

// The questions that a text's fit comes down to, by the renderer's rules: a single line is cut when it is wider than
// its box, which is when it would not stay on one line; several lines are cut when there are more than the box
// holds, or when a character is wider than the box, which is when nothing can follow it on its line.
function questions(cutting, text) {
    const characters = [...text];
    const wide = (character) => ({ cutting, text: character + kNothing, lines: 1, spaced: false });
    if (cutting.oneLine) {
        // A line feed would break the probe's line but not the element's.
        if (text.includes("\n")) return null;
        return characters.length === 1 ? [wide(text)] : [{ cutting, text, lines: 1, spaced: true }];
    }
    const each = [...new Set(characters)].filter((character) => character !== "\n").map(wide);
    return [{ cutting, text, lines: cutting.lines, spaced: true }, ...each];
}

const keyOf = ({ cutting, text, lines, spaced }) => `${cutting.index} ${lines} ${spaced} ${text}`;

// Watches the rows of a label's print. `onCut` is given [{ field, rows }], for the fields whose text some rows would
// lose, with the numbers of those rows; it is called for the latest rows only, once their check is done.
export function watchFit({ elements, paper, category, schema }, onCut) {
    const dpi = paper.dpi;
    if (!Number.isInteger(dpi) || dpi < 1 || dpi > kUnitsPerInch) return () => {};
    const cuttings = elements.map((element) => cuttingText(element, dpi));
    const judged = cuttings.map((cutting, index) => cutting && Object.assign(cutting, { index })).filter(Boolean);
    if (judged.length === 0) return () => {};
    const known = new Map();

    async function learn(cases) {
        const fresh = [...new Map(cases.filter((each) => !known.has(keyOf(each))).map((each) => [keyOf(each), each])).values()];
        for (const batch of batches(fresh)) {
            const answers = await overfull(batch, dpi, category);
            batch.forEach((each, i) => known.set(keyOf(each), answers[i]));
        }
    }

    async function cutRows(labels) {
        const asked = labels.flatMap((label) => {
            const record = recordOf(label, schema);
            return judged.map((cutting) => {
                const text = cutting.read(record);
                if (text === null) return null;
                // Too long to be drawn at all, or a box lower than a line.
                const hopeless = bytesOf(text) > kMaxTextBytes || cutting.lines === 0;
                return { label, cutting, cases: hopeless ? [] : questions(cutting, text), hopeless };
            });
        }).filter((each) => each?.cases);
        await learn(asked.flatMap(({ cases }) => cases));
        const rows = new Map(judged.map(({ element }) => [element.dataSource, new Set()]));
        for (const { label, cutting, cases, hopeless } of asked) {
            if (hopeless || cases.some((each) => known.get(keyOf(each)) === true)) {
                rows.get(cutting.element.dataSource).add(label.first);
            }
        }
        return [...rows].filter(([, numbers]) => numbers.size > 0).map(([field, numbers]) => ({ field, rows: [...numbers] }));
    }

    let latest = null;
    let running = false;
    return async (labels) => {
        latest = labels;
        if (running) return;
        running = true;
        while (latest) {
            const current = latest;
            latest = null;
            const cut = await cutRows(current).catch(() => []);
            if (!latest) onCut(cut);
        }
        running = false;
    };
}
