// Numbers as rows take them: shown in one unit, stored in another, and kept within a range.

import { clamp, fromMm, toMm } from "../../model/units.js";

export const kNumbers = {
    length: { toShown: toMm, toStored: fromMm, step: 0.1, unit: "mm" },
    integer: { toShown: Number, toStored: Math.round, step: 1 },
};

// What a number typed into a row stores: null for a text that is no number. `limited` tells that it was out of
// the row's range and brought into it.
export function storedNumber(row, shown) {
    const { min, max, toStored } = { ...kNumbers[row.control], ...row };
    if (!Number.isFinite(shown)) return { value: null, limited: false };
    return { value: toStored(clamp(shown, min, max)), limited: shown < min || shown > max };
}
