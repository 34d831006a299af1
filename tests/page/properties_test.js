import "./local_storage.js";

import assert from "node:assert/strict";
import { test } from "node:test";

import { heldToRanges } from "../../resources/page/design/properties/held.js";
import { storedNumber, typedNumber } from "../../resources/page/design/properties/numbers.js";
import { kElementSections } from "../../resources/page/design/properties/element_table.js";
import { withValue } from "../../resources/page/design/properties/rows.js";
import { resized } from "../../resources/page/model/geometry.js";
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

test("a typed number is read as meant, and a whole number's row refuses a fraction rather than round it", () => {
    const line = rowsFor({ type: Type.text, text: "x" });
    const [whole, length] = [line.get("orient"), line.get("x")];
    const cases = [
        [whole, " 45 ", { value: 45, limited: false }],
        // Groups of three digits make a thousand; anywhere else a comma is a decimal point.
        [whole, "1,000", { value: 360, limited: true }],
        [whole, "-1,000,000", { value: -360, limited: true }],
        [whole, "2.6", { value: null, limited: false }],
        [whole, "2,5", { value: null, limited: false }],
        [whole, "1,0000", { value: 1, limited: false }],
        [whole, "", { value: null, limited: false }],
        [length, "1,000", { value: 100, limited: false }],
        [length, "12,5", { value: 1250, limited: false }],
    ];
    for (const [row, typed, stored] of cases) {
        assert.deepEqual(storedNumber(row, typedNumber(row, typed)), stored, `${row.key} ${typed}`);
    }
});

test("a drag is held to the ranges that typing is held to, and leaves alone what it did not change", () => {
    const editor = { paper: { dpi: 203 } };
    const line = { type: Type.text, text: "x", x: 0, y: 0, width: 2000, height: 500, fontSize: 500 };
    const grid = { type: Type.grid, x: 0, y: 0, width: 2000, rowCount: 3, rowHeight: 200, fontSize: 300 };
    const bars = { type: Type.barcode, codeType: "Code 128", text: "1", x: 0, y: 0, width: 2000, height: 1000 };
    const paragraph = { ...line, type: Type.paragraph, fontSize: 0 };
    const kTallest = "Set to 1000 mm: the range is 0.5 mm to 1000 mm.";
    const cases = [
        [line, { height: 150000, fontSize: 150000 }, { height: 100000, fontSize: 100000 }, kTallest],
        [line, { height: 3000, fontSize: 3000 }, { height: 3000, fontSize: 3000 }, null],
        [grid, { rowHeight: 10 }, { rowHeight: 50 }, "Set to 0.5 mm: the range is 0.5 mm to 10000 mm."],
        [{ ...bars, pixelWidth: 2 }, { pixelWidth: 150 }, { pixelWidth: 100 }, "Set to 100: the range is 1 to 100."],
        [paragraph, { width: 3000 }, { width: 3000, fontSize: 0 }, null],
    ];
    for (const [before, dragged, held, notice] of cases) {
        const result = heldToRanges(before, { ...before, ...dragged }, editor);
        assert.deepEqual(result, { element: { ...before, ...held }, notice }, JSON.stringify(dragged));
    }
});

test("a handle dragged past the other side gives the element that typing the size it is held at gives", () => {
    const editor = { paper: { dpi: 203 } };
    const sizes = { row: 3, column: 3, rows: [500, 1000, 1500], columns: [1000, 2000, 3000] };
    const table = { type: Type.table, x: 0, y: 0, ...sizes };
    const line = { type: Type.text, text: "x", x: 0, y: 0, width: 2000, height: 500, fontSize: 500 };
    const cases = [
        [table, [1, 0], -9000, 0, "width"],
        [table, [-1, 0], 9000, 0, "width"],
        [table, [0, -1], 0, 9000, "height"],
        [table, [0, 1], 0, -9000, "height"],
        [{ ...table, orient: 90 }, [1, 0], 0, -9000, "width"],
        [{ type: Type.box, x: 0, y: 0, width: 400, height: 200 }, [-1, 0], 900, 0, "width"],
        [line, [0, -1], 0, 900, "height"],
    ];
    const typed = (element, key, mm) => {
        const row = rowsFor(element).get(key);
        return withValue(row, element, storedNumber(row, mm).value, editor);
    };
    for (const [element, side, dx, dy, key] of cases) {
        const hold = (grown) => heldToRanges(element, grown, editor).element;
        const dragged = resized(element, side, dx, dy, editor.paper.dpi, hold);
        // The side that the drag kept stays put, where typing keeps the element's corner.
        const atCorner = { ...dragged, x: element.x, y: element.y };
        const name = `${element.type} ${side} ${key}`;
        assert.deepEqual(atCorner, typed(element, key, 0.01), name);
        assert.deepEqual(typed(atCorner, key, 60), typed(typed(element, key, 0.01), key, 60), name);
        for (const lines of ["columns", "rows"].filter((lines) => element[lines])) {
            assert.ok(element[lines].every((size, i) => size === 0 || dragged[lines][i] > 0), `${name} ${lines}`);
        }
    }
});
