// A drag on the stage is held to the ranges that typing into the panel is held to, so that the two agree.

import { kElementSections } from "./element_table.js";
import { kNumbers, rangeNotice, shownNumber, storedNumber } from "./numbers.js";
import { valueIn, withValue } from "./rows.js";

function numberRows(element) {
    const rows = kElementSections.filter(({ when }) => when(element)).flatMap(({ rows }) => rows.flat(Infinity));
    return rows.filter((row) => kNumbers[row.control] && (!row.when || row.when(element)));
}

// The element that a drag made of `before`, with each number that the drag changed brought into its row's range;
// `notice` says what was brought, or is null.
export function heldToRanges(before, element, editor) {
    let [held, notice] = [element, null];
    for (const row of numberRows(element)) {
        const value = valueIn(row, held);
        // A number that the drag left alone stays as the file has it, even out of range.
        if (!Number.isFinite(value) || value === valueIn(row, before)) continue;
        const { value: stored, limited } = storedNumber(row, shownNumber(row, value));
        if (!limited) continue;
        held = withValue(row, held, stored, editor);
        notice ??= rangeNotice(row, valueIn(row, held));
    }
    return { element: held, notice };
}
