// Numbers as rows take them: shown in one unit, stored in another, and kept within a range.

import { clamp, fromMm, toMm } from "../../model/units.js";
import { t } from "../../texts/texts.js";

export const kNumbers = {
    length: { toShown: toMm, toStored: fromMm, step: 0.1, unit: "mm" },
    integer: { toShown: Number, toStored: Math.round, step: 1, whole: true },
};

const numberOf = (row) => ({ ...kNumbers[row.control], ...row });

// A stored number as the row shows it.
export const shownNumber = (row, value) => numberOf(row).toShown(value);

// The number that a text typed into a row means, or NaN. A comma is a decimal point, except in a whole number
// written in groups of three digits: "1,000" is a thousand.
export function typedNumber(row, text) {
    const trimmed = text.trim();
    if (trimmed === "") return NaN;
    if (numberOf(row).whole && /^[+-]?\d{1,3}(,\d{3})+$/.test(trimmed)) return Number(trimmed.replaceAll(",", ""));
    return Number(trimmed.replace(",", "."));
}

// What a number typed into a row stores: null for a text that is no number, or a fraction where a whole number
// is asked for, which would change silently. `limited` tells that it was out of the row's range and brought into it.
export function storedNumber(row, shown) {
    const { min, max, toStored, whole } = numberOf(row);
    if (!Number.isFinite(shown) || (whole && !Number.isInteger(shown))) return { value: null, limited: false };
    return { value: toStored(clamp(shown, min, max)), limited: shown < min || shown > max };
}

// A shown number with the row's unit.
function withUnit(row, shown) {
    return `${shown} ${numberOf(row).unit ?? ""}`.trim();
}

// What to say when a stored number was brought into the row's range.
export function rangeNotice(row, stored) {
    const { toShown, min, max } = numberOf(row);
    const values = { value: withUnit(row, toShown(stored)), min: withUnit(row, min), max: withUnit(row, max) };
    return t("Set to {value}: the range is {min} to {max}.", values);
}

// What to say when a text that is no number, or no whole one, was typed, and the shown number stays.
export function refusal(row, text, shown) {
    const values = { text: text.trim(), value: withUnit(row, shown) };
    if (!values.text) return t("A number is needed; the value stays {value}.", values);
    if (Number.isFinite(typedNumber(row, text))) return t("“{text}” is not a whole number; the value stays {value}.", values);
    return t("“{text}” is not a number; the value stays {value}.", values);
}
