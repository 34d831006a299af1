// Which rows have a bound text that the renderer would cut at its box. Only what the page knows exactly is judged:
// a text that a field gives straight or through a template, in an element whose box does not grow or squeeze it.

import { recordOf } from "../model/sheets.js";
import { fillTemplate } from "../model/template.js";
import { Format, Type, isText } from "../model/types.js";
import { textOf, toDots } from "../model/units.js";
import { giveWay, slices } from "../ui/slices.js";
import { bytesOf, elementDots, losesInk } from "./ink_probe.js";
import { letterGreys } from "./printed_dots.js";

// The renderer leaves out a longer text, and a longer length.
const kMaxTextBytes = 16384;
const kMaxDots = 250000;
// How long the check of pasted rows may hold the paste's task: about what the page then takes to lay them out,
// while the program draws the first probe.
const kPastedSliceMs = 50;
const isWhole = (n) => Number.isInteger(n) && Math.abs(n) < 2 ** 31;

function fieldText(record, name) {
    const value = Object.hasOwn(record, name) ? (record[name] ?? null) : null;
    if (value === null || typeof value === "string") return value;
    return Array.isArray(value) ? "[JsonArray]" : "[JsonObject]";
}

// The element's text for a record: null when it shows none, or the page cannot know which.
function valueReader({ dataSource: field, format, formatType }) {
    if (!textOf(format)) return (record) => fieldText(record, field) || null;
    const type = Number.isInteger(formatType) && formatType >= 0 && formatType <= 2 ? formatType : Format.template;
    if (type !== Format.template) return null;
    return (record) => fillTemplate(format, field, (name) => fieldText(record, name)) || null;
}

const within = (value, min, max = 2 ** 31 - 1) => Number.isInteger(value) && value >= min && value <= max;

// Where each label of a sheet starts, in dots, across and down, and the sheet's size: the paper's margin, then a
// label and its spacing for each before it, as the renderer rounds them.
function sheetDots(paper) {
    const dots = (key) => (within(paper[key], 1) ? toDots(paper[key], paper.dpi) : 0);
    const axis = (count, before, label, spacing, after) => {
        const starts = Array.from({ length: within(count, 2, 100) ? count : 1 }, (_, i) => {
            return dots(before) + i * (dots(label) + dots(spacing));
        });
        return { starts, side: starts.at(-1) + dots(label) + dots(after) };
    };
    const across = axis(paper.column, "left", "width", "colspacing", "right");
    const down = axis(paper.row, "top", "height", "rowspacing", "bottom");
    return { across: across.starts, down: down.starts, width: across.side, height: down.side };
}

// Where the printer's dots lie on a sheet turned by `turn` degrees, as the print places it.
const kPlaced = {
    0: (x, y) => ({ x, y }),
    90: (x, y, { height }) => ({ x: height - 1 - y, y: x }),
    180: (x, y, { width, height }) => ({ x: width - 1 - x, y: height - 1 - y }),
    270: (x, y, { width }) => ({ x: y, y: width - 1 - x }),
};

// How the sheet is turned on the paper, and the places in the print's dither pattern where a box's top left dot
// falls, one for each label of a sheet (the renderer draws the box a dot up and left of its place).
function placeOf(paper, x, y) {
    const turned = within(paper.rotate, -(2 ** 31)) && paper.rotate % 90 === 0 ? paper.rotate % 360 : 0;
    const turn = kPlaced[turned] ? turned : 0;
    const [sheet, place] = [sheetDots(paper), kPlaced[turn]];
    const phases = new Map();
    for (const left of sheet.across) {
        for (const top of sheet.down) {
            const dot = place(left + x - 1, top + y - 1, sheet);
            phases.set(`${dot.x & 7} ${dot.y & 7}`, { x: dot.x & 7, y: dot.y & 7 });
        }
    }
    return { turn, phases: [...phases.values()] };
}

// A text element that can cut its text, with its lengths in dots. Keys that the renderer would refuse leave the
// element out of the print, and so out of the check.
function cuttingText(element, paper) {
    const dpi = paper.dpi;
    if (!isText(element) || element.noprint === true || element.autoSize !== false) return null;
    if (!textOf(element.dataSource) || !textOf(element.text)) return null;
    const oneLine = element.type === Type.text;
    if (oneLine && element.autoScale === true) return null;
    const lengths = [element.x, element.y, element.width, element.height, element.fontSize];
    if (!lengths.every(isWhole) || lengths.slice(2).some((n) => n < 1)) return null;
    const spaced = isWhole(element.charSpacing) && element.charSpacing > 0;
    const dots = [...lengths, spaced ? element.charSpacing : 0].map((n) => elementDots(n, dpi));
    const [width, height, size, spacing] = dots.slice(2);
    if (dots.some((n) => Math.abs(n) > kMaxDots) || size < 1) return null;
    const read = valueReader(element);
    const { turn, phases } = placeOf(paper, dots[0], dots[1]);
    const greys = letterGreys(within(element.color, 1) ? element.color : 0);
    return read && { element, oneLine, width, height, size, spacing, turn, phases, greys, read };
}

const keyOf = ({ index, text }) => `${index} ${text}`;

// A paragraph's wider box would break its lines elsewhere, so its sides are judged a character at a time: one that
// the sides cut when it stands alone on a line, as a character wider than the box does, is cut wherever it stands.
// Alone, it stands as on a single line of its own, at any place in the dither pattern.
const aloneIn = (paragraph, character) => ({
    ...paragraph,
    ...{ oneLine: true, sides: true, height: paragraph.size, text: character, phases: undefined },
});
const inked = (character) => !/\s/u.test(character);

// Watches the rows of a label's print. `onCut` is given [{ field, rows }]: each field that some rows' text would not
// fit, with the numbers of those rows; or null when the fit could not be checked. It hears about the latest rows
// only, once they are checked.
export function watchFit({ elements, paper, category, schema }, onCut) {
    const dpi = paper.dpi;
    if (!Number.isInteger(dpi) || dpi < 1) return () => {};
    const cutting = elements.map((element) => cuttingText(element, paper)).filter(Boolean);
    const judged = cutting.map((each, index) => ({ ...each, index }));
    if (judged.length === 0) return () => {};
    const verdicts = new Map(); // For each element's text, whether it is cut.
    const alone = judged.map(() => new Map()); // For each paragraph's character, whether its box's sides cut it.

    // Each text that the probe can tell of is remembered; one that it could not draw is asked again next time.
    async function judge(texts, slice) {
        const asked = [];
        for (const each of texts.values()) {
            await slice();
            // Too long to be drawn at all.
            if (bytesOf(each.text) > kMaxTextBytes) verdicts.set(keyOf(each), true);
            else asked.push(each);
        }
        const paragraphs = asked.filter(({ oneLine }) => !oneLine);
        const [inkedOf, pending] = [new Map(), judged.map(() => new Map())];
        for (const each of paragraphs) {
            await slice();
            inkedOf.set(each, [...new Set(each.text)].filter(inked));
            for (const character of inkedOf.get(each)) {
                if (!alone[each.index].has(character)) pending[each.index].set(character, aloneIn(each, character));
            }
        }
        const characters = pending.flatMap((cases, index) => {
            return [...cases].map(([character, each]) => ({ index, character, each }));
        });
        const answers = await losesInk([...asked, ...characters.map(({ each }) => each)], category, slice);
        const aloneAnswers = answers.slice(asked.length);
        characters.forEach(({ index, character }, i) => alone[index].set(character, aloneAnswers[i] === true));
        const cutAlone = (each) => (character) => alone[each.index].get(character);
        const sidesCut = (each) => !each.oneLine && inkedOf.get(each).some(cutAlone(each));
        for (const [i, each] of asked.entries()) {
            await slice();
            verdicts.set(keyOf(each), answers[i] === true || sidesCut(each));
        }
    }

    // In slices, so that the page goes on answering keys meanwhile.
    async function cutRows(labels, firstSliceMs) {
        const slice = slices(firstSliceMs);
        const shown = [];
        const unjudged = new Map();
        for (const label of labels) {
            await slice();
            const record = recordOf(label, schema);
            judged.forEach((cutting, i) => {
                const text = cutting.read(record);
                if (text === null) return;
                const key = keyOf({ index: i, text });
                if (!verdicts.has(key)) unjudged.set(key, { ...cutting, text });
                shown.push({ row: label.first, field: cutting.element.dataSource, key });
            });
        }
        if (unjudged.size > 0) await judge(unjudged, slice);

        const rows = new Map(judged.map(({ element }) => [element.dataSource, new Set()]));
        for (const { row, field, key } of shown) if (verdicts.get(key) === true) rows.get(field).add(row);
        const found = [...rows].filter(([, numbers]) => numbers.size > 0);
        return found.map(([field, numbers]) => ({ field, rows: [...numbers] }));
    }

    let latest = null;
    let checking = false;
    return async (labels, pasted = false) => {
        latest = labels;
        if (checking) return;
        checking = true;
        try {
            for (let first = pasted; latest; first = false) {
                const current = latest;
                latest = null;
                // Not in the task of the change that asked for it, which may be a key. Pasted rows are checked in
                // the paste's own task for a while, so that the program draws their first probe while the page lays
                // them out.
                if (!first) await giveWay();
                if (latest) continue;
                // A check that fails says so, rather than something false.
                const cut = await cutRows(current, first ? kPastedSliceMs : undefined).catch(() => null);
                if (!latest) onCut(cut);
            }
        } finally {
            checking = false;
        }
    };
}
