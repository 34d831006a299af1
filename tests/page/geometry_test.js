import assert from "node:assert/strict";
import { test } from "node:test";

import { atResolution } from "../../resources/page/model/barcode_size.js";
import { boundsOf, elementAt, frameOf, resized, rotated } from "../../resources/page/model/geometry.js";
import { snap } from "../../resources/page/model/snapping.js";
import { Type } from "../../resources/page/model/types.js";

// A dot is a tenth of a millimetre.
const kDpi = 254;

const box = { type: Type.box, x: 1000, y: 2000, width: 400, height: 200 };
const table = { type: Type.table, x: 0, y: 0, columns: [100, 100, 100], rows: [0, 0] };
const line = { type: Type.line, x1: 0, y1: 0, x2: 1000, y2: 1000 };
const bars = { ...box, type: Type.barcode, codeType: "Code 128", width: 2000, height: 1180 };
Object.assign(bars, { pixelWidth: 2, pixelHeight: 1000, interpretation: true });
const matrix = { ...box, type: Type.matrix, width: 840, height: 840, pixelWidth: 4, pixelHeight: 4 };

test("a handle moves its own side, to the nearest size that the element can have", () => {
    const cases = [
        [box, [-1, -1], 100, 50, { x: 1100, y: 2050, width: 300, height: 150 }],
        // The ranges of typing hold a side further; here it only stays above nothing.
        [box, [-1, 0], 900, 77, { x: 1399, width: 1 }],
        [{ ...box, orient: 90 }, [-1, 1], -30, -100, { y: 1900, width: 500, height: 230 }],
        [{ ...box, type: Type.text, fontSize: 200 }, [0, 1], 0, 100, { height: 300, fontSize: 300 }],
        [table, [1, 1], 100, 301, { columns: [133, 134, 133], rows: [151, 150] }],
        [{ ...box, type: Type.grid, rowCount: 3, rowHeight: 100 }, [0, 1], 0, 200, { rowHeight: 150 }],
        [line, [1, 0], 10, -20, { x2: 1010, y2: 980 }],
        [bars, [1, 0], 400, 0, {}],
        [bars, [-1, 0], -800, 0, { x: 0, width: 3000, pixelWidth: 3, pixelHeight: 910 }],
        [{ ...bars, fixed: true }, [1, 0], 400, 0, { width: 2400 }],
        [matrix, [0, 1], 0, 400, { width: 1260, height: 1260, pixelWidth: 6, pixelHeight: 6 }],
    ];
    for (const [element, side, dx, dy, changes] of cases) {
        assert.deepEqual(resized(element, side, dx, dy, kDpi), { ...element, ...changes });
    }
});

test("an element turns about its centre, and is stored with an angle that the renderer takes", () => {
    const turned = rotated(box, -90);
    assert.deepEqual(turned, { ...box, orient: 270, x: 1100, y: 2300 });
    assert.deepEqual(Object.values(boundsOf(frameOf(turned))).map(Math.round), [1100, 1900, 200, 400]);
});

test("a click finds the smallest element under it", () => {
    const border = { type: Type.box, x: 0, y: 0, width: 5000, height: 5000 };
    const elements = [null, { type: 12 }, { ...box, orient: 90 }, line, border];
    const at = (x, y) => elementAt(elements, { x, y }, 10);
    assert.deepEqual([at(900, 2300), at(1200, 2100), at(505, 500), at(600, 500), at(6000, 0)], [2, 4, 3, 4, null]);
});

test("a drag is caught by a guide in reach, and otherwise goes in tenths of a millimetre", () => {
    const paper = { x: 0, y: 0, width: 6000, height: 4000 };
    assert.deepEqual(snap(box, 1790, 333.3, [paper], 20), { dx: 1800, dy: 330, guideX: 3000, guideY: null });
});

test("barcodes keep their size when the resolution changes", () => {
    assert.deepEqual(atResolution(bars, kDpi, 2 * kDpi), { ...bars, pixelWidth: 4 });
    assert.deepEqual(atResolution(matrix, kDpi, 2 * kDpi), { ...matrix, pixelWidth: 8, pixelHeight: 8 });
});
