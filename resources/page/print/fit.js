// Which rows have a bound text that the renderer would cut at its box. Only what the page knows exactly is judged:
// a text that a field gives straight or through a template, in an element whose box does not grow or squeeze it.

import { recordOf } from "../model/sheets.js";
import { fillTemplate } from "../model/template.js";
import { Format, Type, isText } from "../model/types.js";
import { textOf } from "../model/units.js";
import { bytesOf, elementDots, haveMoreLines } from "./line_probe.js";

// The renderer leaves out a longer text, and a longer length.
const kMaxTextBytes = 16384;
const kMaxDots = 250000;
const isWhole = (n) => Number.isInteger(n) && Math.abs(n) < 2 ** 31;
// No font has a glyph for it, so it takes no room.
const kNothing = "\uffff";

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

// A text element that can cut its text, with its lengths in dots and the lines that its box holds. Keys that the
// renderer would refuse leave the element out of the print, and so out of the check.
function cuttingText(element, dpi) {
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
    const lines = oneLine ? 1 : Math.floor(height / size);
    return read && { element, oneLine, width, size, spacing, lines, read };
}

// What a text's fit comes down to, by the renderer's rules. One line is cut when it is wider than its box, which is
// when it would break. Several are cut when there are more than the box holds, or when a character is wider than
// the box, which is when nothing can follow it on its line. None when the probe cannot tell, and so the text is not
// judged.
function questions({ index, element, oneLine, width, size, spacing, lines }, text) {
    const box = { index, style: element, width, size };
    const alone = (character) => ({ ...box, spacing: 0, lines: 1, text: character + kNothing });
    const characters = [...text];
    if (oneLine) {
        // A line feed would break the probe's line, but not the element's.
        if (text.includes("\n")) return [];
        return characters.length === 1 ? [alone(text)] : [{ ...box, spacing, lines: 1, text }];
    }
    const distinct = [...new Set(characters)].filter((character) => character !== "\n");
    return [{ ...box, spacing, lines, text }, ...distinct.map(alone)];
}

const keyOf = ({ index, spacing, lines, text }) => `${index} ${spacing} ${lines} ${text}`;

// Watches the rows of a label's print. `onCut` is given [{ field, rows }]: each field that some rows' text would not
// fit, with the numbers of those rows. It hears about the latest rows only, once they are checked.
export function watchFit({ elements, paper, category, schema }, onCut) {
    const dpi = paper.dpi;
    if (!Number.isInteger(dpi) || dpi < 1) return () => {};
    const cutting = elements.map((element) => cuttingText(element, dpi)).filter(Boolean);
    const judged = cutting.map((each, index) => ({ ...each, index }));
    if (judged.length === 0) return () => {};
    const known = new Map(); // For each case, whether its text has more lines than its box.
    const verdicts = new Map(); // For each element's text, whether it is cut.

    async function judge(texts) {
        const asked = [...texts].map(([key, { cutting, text }]) => {
            // Too long to be drawn at all, or in a box lower than a line.
            const hopeless = bytesOf(text) > kMaxTextBytes || cutting.lines === 0;
            return { key, hopeless, cases: hopeless ? [] : questions(cutting, text) };
        });
        const fresh = new Map();
        for (const each of asked.flatMap(({ cases }) => cases)) {
            if (!known.has(keyOf(each))) fresh.set(keyOf(each), each);
        }
        const answers = await haveMoreLines([...fresh.values()], category);
        [...fresh.keys()].forEach((key, i) => known.set(key, answers[i]));
        for (const { key, hopeless, cases } of asked) {
            verdicts.set(key, hopeless || cases.some((each) => known.get(keyOf(each)) === true));
        }
    }

    async function cutRows(labels) {
        const shown = [];
        const unjudged = new Map();
        for (const label of labels) {
            const record = recordOf(label, schema);
            judged.forEach((cutting, i) => {
                const text = cutting.read(record);
                if (text === null) return;
                const key = `${i} ${text}`;
                if (!verdicts.has(key)) unjudged.set(key, { cutting, text });
                shown.push({ row: label.first, field: cutting.element.dataSource, key });
            });
        }
        if (unjudged.size > 0) await judge(unjudged);

        const rows = new Map(judged.map(({ element }) => [element.dataSource, new Set()]));
        for (const { row, field, key } of shown) if (verdicts.get(key) === true) rows.get(field).add(row);
        const found = [...rows].filter(([, numbers]) => numbers.size > 0);
        return found.map(([field, numbers]) => ({ field, rows: [...numbers] }));
    }

    let latest = null;
    let checking = false;
    return async (labels) => {
        latest = labels;
        if (checking) return;
        checking = true;
        try {
            while (latest) {
                const current = latest;
                latest = null;
                // A check that fails says nothing, rather than something false.
                const cut = await cutRows(current).catch(() => []);
                if (!latest) onCut(cut);
            }
        } finally {
            checking = false;
        }
    };
}
