// The property panel is a table of rows, and these functions write them. A row has:
//   control   its kind, one of those in controls.js
//   key       the member that it edits, unless it has its own get(target) and set(target, value, editor)
//   fallback  what the renderer assumes when the member is missing
//   when      whether it applies to the target; always, if missing
//   half      true if it shares its line

import { parseList, stringify } from "../../model/json.js";
import { textOf } from "../../model/units.js";

// What a row shows of its target, and the target with a value set through the row.
export const valueIn = (row, target) => (row.get ? row.get(target) : (target[row.key] ?? row.fallback));
export const withValue = (row, target, value, editor) =>
    row.set ? row.set(target, value, editor) : { ...target, [row.key]: value };

const row = (control, defaults) => (key, label, extra) => ({ control, key, label, ...defaults, ...extra });
const rowWithOptions = (control, defaults) => (key, label, options, extra) =>
    row(control, { ...defaults, options })(key, label, extra);

const kLongestLength = 10000;

export const text = row("text", { fallback: "" });
export const lines = row("lines", { fallback: "" });
export const script = row("script", { fallback: "" });
export const toggle = row("toggle", { fallback: false });
export const color = row("color", { half: true, fallback: 0 });
export const fillColor = row("color", { half: true, fallback: -1, optional: true });

// `min` and `max` of a length are in millimetres.
export const length = row("length", { half: true, fallback: 0, min: 0, max: kLongestLength });
export const position = row("length", { half: true, min: -kLongestLength, max: kLongestLength });
export const lengths = row("lengths", { max: kLongestLength });
export const integer = row("integer", { half: true, fallback: 0, min: 0 });

// An option is { value, label } or, for a text that is not translated, { value, text }.
// The options may be a function that gives them. Without a fallback, the first is assumed.
export const choice = rowWithOptions("choice");
export const segments = rowWithOptions("segments");
export const named = (values) => values.map((value) => ({ value, text: String(value) }));

// Buttons for several true-or-false members, each option's value being a member's name.
export const flags = rowWithOptions("flags", {
    get: (target) => target,
    set: (target, flag) => ({ ...target, ...flag }),
});

// Edits the objects of an array that the member holds as JSON text. `extra` has their `rows`, and `make` for a new one.
export function list(key, label, extra) {
    const get = (target) => parseList(textOf(target[key]));
    const set = (target, items) => ({ ...target, [key]: stringify(items) });
    return { control: "list", key, addLabel: label, get, set, ...extra };
}

// Shows the text that `problem` gives for the target, if any.
export const warning = (problem) => ({ control: "warning", get: problem });

// Adds a condition to rows.
export function only(condition, ...rows) {
    const narrowed = (each) => (target) => condition(target) && (!each.when || each.when(target));
    return rows.flat().map((each) => ({ ...each, when: narrowed(each) }));
}

export function ofType(...types) {
    return (element) => types.includes(element.type);
}

export const kAlignments = [
    { value: 0, glyph: "alignLeft", label: "Left" },
    { value: 1, glyph: "alignCenter", label: "Centre" },
    { value: 2, glyph: "alignRight", label: "Right" },
];
