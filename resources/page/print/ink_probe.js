// Whether the renderer would lose some of a text's ink at the edges of its box. Only it knows where its glyphs
// fall, so it draws the texts, many in one probe label: each as its element would be drawn, but in a box that
// reaches beyond the real one wherever that leaves the layout as it is, and so keeps what the real box would clip.

import { probePicture } from "../design/pictures.js";
import { packAtOnce } from "../model/archive.js";
import { newLabel } from "../model/label.js";
import { Type } from "../model/types.js";
import { fromDots, kUnitsPerInch, toDots } from "../model/units.js";
import { regionReader } from "../ui/files.js";
import { slices } from "../ui/slices.js";
import { isPrinted } from "./printed_dots.js";

// Clear of the paper's outline, and of each other.
const kInset = 4;
const kGap = 2;
// The renderer draws a box one dot up and left of where its place says.
const kDrawnShift = 1;
const kMaxSide = 32000;
// Rows of parts are short, so that a probe is tall: the program draws a large picture in strips of rows at
// once, and a text drawn within one strip costs the others nothing.
const kRowLength = 2048;
// The probe's layout is all in dots, whatever the paper's resolution; the lowest paper is 1 mm.
const kDpi = 80;
const kMinPaper = 100;
// About a quarter of a second of drawing, far from what a picture may take. A character's outline costs as much as
// the square of its size, beyond a few hundred dots; a picture, as much as its dots.
const kMaxWorkPerProbe = 40000;
const kCostlySize = 288;
const kMaxProbeBytes = 2 * 1024 * 1024;
const kMaxProbeDots = 4000000;
// Probes drawn beyond the one being read, so that the program has the next at hand when it is done with one.
const kProbesAhead = 2;

const roundHalfAway = (x) => (x > 0 ? Math.floor(x + 0.5) : Math.ceil(x - 0.5));
// Each multiplies and divides in the order that the renderer does.
export const elementDots = (units, dpi) => roundHalfAway(units * (dpi / kUnitsPerInch));
const encoder = new TextEncoder();
export const bytesOf = (text) => encoder.encode(text).length;

// At less than a dot a unit, every number of dots has a length.
function unitsFor(dots) {
    const guess = fromDots(dots, kDpi);
    const units = [guess, guess - 1, guess + 1].find((each) => elementDots(each, kDpi) === dots);
    if (units === undefined) throw new RangeError(`No length is ${dots} dots`);
    return units;
}

// The renderer reads an alignment of 0 to 2 only, and starts from the top left.
const alignment = (value) => (Number.isInteger(value) && value >= 0 && value <= 2 ? value : 0);
// First a few rows beyond the box, where ink that crosses its edge shows, and most often that of a line beyond it;
// then, for the texts that reach further with no ink seen, room for a line and more: glyphs reach a little beyond
// their line, and the next line starts within one.
const kMargins = [(size) => Math.ceil(size / 4) + 2, (size) => size + Math.ceil(size / 4) + 1];

// A character that no font has: it adds no width of its own, only the spacing before it.
const kNoGlyph = "\uffff";
// Characters of no width that give a right-aligned line with spacing room beyond its last letter, where it
// stands as in the real box.
const roomBeyond = ({ oneLine, sides, element, spacing, margin }) =>
    oneLine && !sides && alignment(element.alignHov) === 2 && spacing > 0 ? Math.ceil(margin / spacing) : 0;

// Where the probe's box reaches beyond the real one. A paragraph's lines break at its width, and stand where its
// vertical alignment puts them: a taller box moves them by what it adds above them. A single line always stands at
// the top of its box, and where its horizontal alignment puts it along the width.
function reachOf(each) {
    const { oneLine, element, height, size, margin } = each;
    if (oneLine) {
        const along = alignment(element.alignHov);
        const [left, right] = [along === 0 ? 0 : margin, along === 2 ? roomBeyond(each) * each.spacing : margin];
        return { left, right, top: 0, bottom: Math.max(0, size - height) + margin };
    }
    const down = alignment(element.alignVer);
    return { left: 0, right: 0, top: down === 0 ? 0 : margin, bottom: down === 2 ? 0 : margin };
}

// A case is { element, oneLine, width, height, size, spacing, text, sides, turn, phases, greys }: `text` in the
// font, bold, italic, bars and alignments of `element`, with the lengths in dots; with `sides`, only ink beside the
// box counts. `phases` are the places in the print's dither pattern where the box's top left dot falls on a sheet
// turned by `turn` degrees (any place, without them), and `greys` the grey that the letters give at each coverage.
// Letters are black on a magenta background, which the renderer lays on the text's bounds: a red below full is ink,
// and a green below full is ink or the text's bounds. With `unclipped`, a single line is drawn whole where a
// left-aligned one stands: a box of its own size cuts nothing.
function drawingOf(each, x, y, unclipped = false) {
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
        autoSize: unclipped,
        fill: 0xff00ff,
        text: text + kNoGlyph.repeat(roomBeyond(each)),
    };
}

// The parts of a case's probe box that lie beyond the real box, each drawn in a place of its own on the probe paper:
// a paragraph's are as wide as its box, so the rest of its box falls outside them, and reach a row into the box,
// whose pixels the print's halftone reads with theirs; a single line's box is small. A left-aligned line's ink
// left of its box shows where it is drawn whole, in a part of its own (`side`) that reaches a column into the box.
function partsOf(each) {
    const reach = reachOf(each);
    const [across, down] = [reach.left + each.width + reach.right, reach.top + each.height + reach.bottom];
    if (each.oneLine) {
        const whole = { each, reach, x: 0, y: 0, width: across, height: down };
        if (each.sides || alignment(each.element.alignHov) !== 0) return [whole];
        return [{ each, reach, side: true, x: -each.margin, y: 0, width: each.margin + 1, height: down }, whole];
    }
    const parts = [];
    if (reach.top > 0) parts.push({ each, reach, x: 0, y: 0, width: across, height: reach.top + 1 });
    if (reach.bottom > 0) {
        const [y, height] = [down - reach.bottom - 1, reach.bottom + 1];
        parts.push({ each, reach, foot: true, x: 0, y, width: across, height });
    }
    return parts;
}

const kAnyPhase = Array.from({ length: 64 }, (_, i) => ({ x: i & 7, y: i >> 3 }));

// What one part shows: whether the print would ink some dot outside the real box, and whether the text may reach
// beyond what the part shows, which is when it covers the part's far edge (or, where it is drawn whole or its
// bounds end at the edge, inks it). Each pixel is read as one number, red in its low byte; beyond the part, the
// probe's box is white.
function readPart({ each, reach, side, width, height, x: partLeft, y: top }, pixels) {
    const dots = new Uint32Array(pixels.buffer, pixels.byteOffset, width * height);
    const inked = (dot) => (dot & 0xff) !== 0xff;
    const covered = (dot) => (dot & 0xff00) !== 0xff00;
    const { greys } = each;
    const grey = (x, y) => {
        return x < 0 || y < 0 || x >= width || y >= height ? 255 : greys[255 - (dots[y * width + x] & 0xff)];
    };
    const [boxLeft, boxTop] = [reach.left - partLeft, reach.top - top];
    const [left, right] = [boxLeft, boxLeft + each.width];
    const [boxBottom, phases] = [boxTop + each.height, each.phases ?? kAnyPhase];
    let lost = false;
    for (let y = 0; y < height && !lost; y++) {
        const inside = each.sides || (y >= boxTop && y < boxBottom);
        for (let x = 0, at = y * width; x < width; x++, at++) {
            if (!inked(dots[at]) || (inside && x >= left && x < right)) continue;
            const neighbours = [grey(x - 1, y), grey(x + 1, y), grey(x, y - 1), grey(x, y + 1)];
            if (isPrinted(grey(x, y), neighbours, { x: x - boxLeft, y: y - boxTop, phases, turn: each.turn })) {
                lost = true;
                break;
            }
        }
    }
    const row = (y) => dots.subarray(y * width, (y + 1) * width).some(covered);
    const column = (x, seen = covered) => Array.from({ length: height }, (_, y) => dots[y * width + x]).some(seen);
    const rightAligned = alignment(each.element.alignHov) === 2;
    let far;
    if (side) far = column(0, inked);
    else if (!each.oneLine) far = top === 0 && reach.top > 0 ? row(0) : row(height - 1);
    else far = (reach.left > 0 && column(0)) || (reach.right > 0 && column(width - 1, rightAligned ? inked : covered));
    return { inked: lost, far };
}

// Paints a part's place white, so that what others drew into it before goes.
function wiper(x, y, width, height) {
    const [across, down] = [width, height].map(unitsFor);
    const white = { color: 0xffffff, fill: 0xffffff, inverse: true, inverseBounds: true };
    const place = { x: unitsFor(x), y: unitsFor(y), width: across, height: down, fontSize: down };
    return { type: Type.text, ...place, autoSize: false, ...white, text: "." };
}

// Lays parts out in rows across the paper. A part's drawing reaches beyond it, up when the part is the foot of its
// box and down otherwise, so those of the first kind take the rows above the others, and are drawn from the lowest
// row up, the others from the highest down, each after a wiper: what a drawing leaves on others is wiped by theirs.
class Shelves {
    constructor() {
        this.groups = [[], []].map(() => ({ rows: [], x: Infinity, height: 0, parts: [] }));
    }
    add(part) {
        const group = this.groups[part.foot ? 0 : 1];
        if (group.x + part.width + kInset > kRowLength) {
            group.rows.push(0);
            group.x = kInset;
        }
        part.at = { row: group.rows.length - 1, x: group.x };
        group.rows[part.at.row] = Math.max(group.rows[part.at.row], part.height);
        group.x += part.width + kGap;
        group.parts.push(part);
    }
    // A copy with the parts added, which leaves this one as it is.
    with(parts) {
        const grown = new Shelves();
        grown.groups = this.groups.map((group) => ({ ...group, rows: [...group.rows], parts: [...group.parts] }));
        parts.forEach((part) => grown.add(part));
        return grown;
    }
    get parts() {
        return this.groups.flatMap(({ parts }) => parts);
    }
    get height() {
        return this.groups.reduce((sum, { rows }) => sum + rows.reduce((all, row) => all + row + kGap, 0), 2 * kInset);
    }
    // Each part's place on the paper, and the drawings in their order.
    placed() {
        let top = kInset;
        const drawings = [];
        this.groups.forEach(({ rows, parts }, upward) => {
            const tops = rows.map((row) => [top, (top += row + kGap)][0]);
            for (const part of parts) [part.left, part.top] = [part.at.x, tops[part.at.row]];
            const order = [...parts].sort((a, b) => (upward === 0 ? b.at.row - a.at.row : a.at.row - b.at.row));
            for (const part of order) {
                drawings.push(wiper(part.left, part.top, part.width, part.height));
                drawings.push(drawingOf(part.each, part.left - part.x, part.top - part.y, part.side));
            }
        });
        return drawings;
    }
}

// Has a batch drawn; the picture is awaited later, so that the next can be drawn while one is read.
function drawing({ batch, shelves }, category) {
    const elements = shelves.placed();
    const parts = shelves.parts;
    const across = Math.max(kMinPaper, ...parts.map(({ left, width }) => left + width + kInset));
    const down = Math.max(kMinPaper, shelves.height);
    const label = newLabel({ width: unitsFor(across), height: unitsFor(down), dpi: kDpi, elements });
    const picture = probePicture(packAtOnce(label), category);
    picture.catch(() => {}); // Heard when it is awaited.
    return { batch, parts, across, down, picture };
}

async function read({ batch, parts, across, down, picture }, slice) {
    const image = await picture;
    if (image?.naturalWidth !== across || image.naturalHeight !== down) throw new Error("The probe drew no picture");

    const largest = (side) => Math.max(...parts.map((part) => part[side]));
    const pixels = regionReader(image, largest("width"), largest("height"));
    const shown = new Map(batch.map((each) => [each, []]));
    for (const part of parts) {
        await slice();
        const [x, y] = [part.left - kDrawnShift, part.top - kDrawnShift];
        shown.get(part.each).push(readPart(part, pixels(x, y, part.width, part.height)));
    }
    // A case whose text may reach beyond what its parts show, and whose ink they show none of, cannot be told.
    return batch.map((each) => {
        const own = shown.get(each);
        if (own.some(({ inked }) => inked)) return true;
        return own.some(({ far }) => far) ? null : false;
    });
}

const fitsProbe = (each) =>
    partsOf(each).every(({ width, height }) => Math.max(width, height) + 2 * kInset + kGap <= kMaxSide);

// As many cases as one probe draws quickly and its file holds, each batch with its parts laid out.
function* batches(cases) {
    let [batch, work, bytes, dots, shelves] = [[], 0, 0, 0, new Shelves()];
    for (const each of cases) {
        const [cost, size] = [each.text.length * (1 + (each.size / kCostlySize) ** 2), bytesOf(each.text) + 600];
        const parts = partsOf(each);
        const area = parts.reduce((sum, { width, height }) => sum + (width + kGap) * (height + kGap), 0);
        const over = work + cost > kMaxWorkPerProbe || bytes + size > kMaxProbeBytes || dots + area > kMaxProbeDots;
        const grown = over ? null : shelves.with(parts);
        const fits = grown !== null && grown.height <= kMaxSide;
        if (batch.length > 0 && !fits) {
            yield { batch, shelves };
            [batch, work, bytes, dots, shelves] = [[], 0, 0, 0, new Shelves()];
        }
        batch.push(each);
        shelves = fits ? grown : shelves.with(parts);
        [work, bytes, dots] = [work + cost, bytes + size, dots + area];
    }
    if (batch.length > 0) yield { batch, shelves };
}

// For each case, whether the renderer would lose some of its ink; null when the probe cannot tell. Throws when a
// probe cannot be drawn. Awaits `slice` often, between small pieces of work.
export async function losesInk(cases, category, slice = slices()) {
    const answers = new Map(cases.map((each) => [each, null]));
    let asked = cases;
    for (const margin of kMargins) {
        const drawable = new Map();
        for (const each of asked) {
            await slice();
            const wider = { ...each, margin: margin(each.size) };
            if (fitsProbe(wider)) drawable.set(wider, each);
        }
        const laidOut = batches(drawable.keys());
        const ahead = [];
        const draw = () => {
            const { value, done } = laidOut.next();
            if (!done) ahead.push(drawing(value, category));
            return !done;
        };
        for (let more = true; ; ) {
            // The next few are drawn while the program draws the first of them.
            while (more && ahead.length <= kProbesAhead) {
                await slice();
                more = draw();
            }
            if (ahead.length === 0) break;
            const current = ahead.shift();
            const found = await read(current, slice);
            current.batch.forEach((each, i) => answers.set(drawable.get(each), found[i]));
        }
        asked = asked.filter((each) => answers.get(each) === null);
    }
    return cases.map((each) => answers.get(each));
}
