// Numbers as rows take them: shown in one unit, stored in another, and kept within a range.

import { clamp, fromMm, toMm } from "../../model/units.js";
import { t } from "../../texts/texts.js";

export const kNumbers = {
    length: { toShown: toMm, toStored: fromMm, step: 0.1, unit: "mm" },
    integer: { toShown: Number, toStored: Math.round, step: 1 },
};

const numberOf = (row) => ({ ...kNumbers[row.control], ...row });

// A stored number as the row shows it.
export const shownNumber = (row, value) => numberOf(row).toShown(value);

// What a number typed into a row stores: null for a text that is no number. `limited` tells that it was out of
// the row's range and brought into it.
export function storedNumber(row, shown) {
    const { min, max, toStored } = numberOf(row);
    if (!Number.isFinite(shown)) return { value: null, limited: false };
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

// What to say when a text that is no number was typed, and the shown number stays.
export function refusal(row, text, shown) {
    const values = { text: text.trim(), value: withUnit(row, shown) };
    return values.text
        ? t("“{text}” is not a number; the value stays {value}.", values)
        : t("A number is needed; the value stays {value}.", values);
}
