import "./local_storage.js";

import assert from "node:assert/strict";
import { test } from "node:test";

import { storedNumber } from "../../resources/page/design/properties/numbers.js";
import { kElementSections } from "../../resources/page/design/properties/element_table.js";
import { Type } from "../../resources/page/model/types.js";

// The rows that the panel shows for an element, by key.
function rowsFor(element) {
    const rows = kElementSections.filter(({ when }) => when(element)).flatMap(({ rows }) => rows.flat(Infinity));
    return new Map(rows.filter((row) => !row.when || row.when(element)).map((row) => [row.key, row]));
}

test("a font size stays within what a label can show, and says when it was brought there", () => {
    const line = rowsFor({ type: Type.text, text: "x" });
    const grid = rowsFor({ type: Type.grid });
    const cases = [
        [line.get("fontSize"), 9999, { value: 100000, limited: true }],
        [line.get("fontSize"), -5, { value: 50, limited: true }],
        [line.get("fontSize"), 12.345, { value: 1235, limited: false }],
        // The height of a single line is its font size.
        [line.get("height"), 9999, { value: 100000, limited: true }],
        [grid.get("fontSize"), 1e9, { value: 100000, limited: true }],
        [rowsFor({ type: Type.paragraph, text: "x" }).get("height"), 9999, { value: 999900, limited: false }],
        [line.get("orient"), 450, { value: 360, limited: true }],
        [line.get("x"), NaN, { value: null, limited: false }],
    ];
    for (const [row, typed, stored] of cases) assert.deepEqual(storedNumber(row, typed), stored, `${row.key} ${typed}`);
});
