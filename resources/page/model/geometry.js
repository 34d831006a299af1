// Where elements are. A frame is { x, y, width, height, angle }: a box turned clockwise about its top-left corner.

import { hasNaturalSize, snappedToSize } from "./barcode_size.js";
import { isObject } from "./json.js";
import { Type } from "./types.js";
import { numberOr, sum } from "./units.js";

// A drag keeps a side above nothing; the ranges that typing has hold it further.
const kMinSize = 1;

function turn(x, y, degrees) {
    const [cos, sin] = [Math.cos((degrees * Math.PI) / 180), Math.sin((degrees * Math.PI) / 180)];
    return { x: x * cos - y * sin, y: x * sin + y * cos };
}

function sizeOf(element) {
    const number = (key) => numberOr(element[key], NaN);
    const total = (key) => (Array.isArray(element[key]) ? sum(element[key].map((size) => numberOr(size, 0))) : NaN);
    if (element.type === Type.table) return { width: total("columns"), height: total("rows") };
    if (element.type === Type.grid) {
        return { width: number("width"), height: (number("rowCount") + 1) * number("rowHeight") };
    }
    return { width: number("width"), height: number("height") };
}

function lineFrame(line) {
    const [x, y, x2, y2] = [line.x1, line.y1, line.x2, line.y2].map((value) => numberOr(value, NaN));
    return { x, y, width: Math.hypot(x2 - x, y2 - y), height: 0, angle: (Math.atan2(y2 - y, x2 - x) * 180) / Math.PI };
}

// Null for an element that does not say where it is.
export function frameOf(element) {
    if (!isObject(element)) return null;
    const angle = element.type === Type.grid ? 0 : Math.max(numberOr(element.orient, 0), 0) % 360;
    const frame =
        element.type === Type.line
            ? lineFrame(element)
            : { x: numberOr(element.x, NaN), y: numberOr(element.y, NaN), ...sizeOf(element), angle };
    return Object.values(frame).every(Number.isFinite) ? frame : null;
}

// The upright rectangle around a frame.
export function boundsOf({ x, y, width, height, angle }) {
    const corners = [turn(0, 0, angle), turn(width, 0, angle), turn(0, height, angle), turn(width, height, angle)];
    const [xs, ys] = [corners.map((corner) => x + corner.x), corners.map((corner) => y + corner.y)];
    const [left, top] = [Math.min(...xs), Math.min(...ys)];
    return { x: left, y: top, width: Math.max(...xs) - left, height: Math.max(...ys) - top };
}

// The smallest element under the point wins, so that what stands inside a border or a table can be reached.
export function elementAt(elements, point, tolerance) {
    let best = { index: null, area: Infinity };
    elements.forEach((element, index) => {
        const frame = frameOf(element);
        if (!frame) return;
        const { x, y } = turn(point.x - frame.x, point.y - frame.y, -frame.angle);
        const inside = (position, size) => position >= -tolerance && position <= size + tolerance;
        const area = frame.width * frame.height;
        if (inside(x, frame.width) && inside(y, frame.height) && area <= best.area) best = { index, area };
    });
    return best.index;
}

export function moved(element, dx, dy) {
    const shifted = (x, y) => ({ [x]: Math.round(element[x] + dx), [y]: Math.round(element[y] + dy) });
    if (element.type === Type.line) return { ...element, ...shifted("x1", "y1"), ...shifted("x2", "y2") };
    return { ...element, ...shifted("x", "y") };
}

// Scales row heights or column widths so that they add up to exactly `total`.
function shared(sizes, total) {
    const weights = sum(sizes) > 0 ? sizes : sizes.map(() => 1);
    const edge = (count) => Math.round((sum(weights.slice(0, count)) * total) / sum(weights));
    return sizes.map((_, i) => edge(i + 1) - edge(i));
}

// The element at the size asked for, or the nearest that its kind can have.
export function sized(element, width, height, dpi) {
    if (hasNaturalSize(element)) return snappedToSize(element, width, height, dpi);
    switch (element.type) {
        case Type.table:
            return { ...element, columns: shared(element.columns, width), rows: shared(element.rows, height) };
        case Type.grid:
            return { ...element, width, rowHeight: Math.round(height / (element.rowCount + 1)) };
        case Type.text:
            // One line is as high as its font.
            return { ...element, width, height, fontSize: height === element.height ? element.fontSize : height };
        default:
            return { ...element, width, height };
    }
}

// A handle is given as its side along each of the frame's axes: -1, 0 or 1.
export function handlePoint({ x, y, width, height, angle }, [sideX, sideY]) {
    const offset = turn((width * (sideX + 1)) / 2, (height * (sideY + 1)) / 2, angle);
    return { x: x + offset.x, y: y + offset.y };
}

// Drags a handle; the opposite side stays put. `hold` may change the element at its new size, and is given it again
// when it changed the size.
export function resized(element, [sideX, sideY], dx, dy, dpi, hold = (grown) => grown) {
    if (element.type === Type.line) {
        const [x, y] = sideX < 0 ? ["x1", "y1"] : ["x2", "y2"];
        return { ...element, [x]: Math.round(element[x] + dx), [y]: Math.round(element[y] + dy) };
    }
    const before = frameOf(element);
    const drag = turn(dx, dy, -before.angle);
    const grown = (size, side, by) => Math.round(side === 0 ? size : Math.max(size + side * by, kMinSize));
    const [width, height] = [grown(before.width, sideX, drag.x), grown(before.height, sideY, drag.y)];
    const asked = sized(element, width, height, dpi);
    let result = hold(asked);
    // A size that `hold` brought further is shared out again from the element before the drag, as typing it is: at
    // the size asked for, a table's columns and rows may have been rounded to nothing.
    const [wanted, held] = [frameOf(asked), frameOf(result)];
    if (held.width !== wanted.width || held.height !== wanted.height) {
        result = hold(sized(element, held.width, held.height, dpi));
    }
    const after = frameOf(result);
    const [backX, backY] = [sideX < 0 ? before.width - after.width : 0, sideY < 0 ? before.height - after.height : 0];
    const shift = turn(backX, backY, before.angle);
    return moved(result, shift.x, shift.y);
}

// Turns the element about its centre, although the file's angle is about its corner.
export function rotated(element, degrees) {
    const { width, height, angle } = frameOf(element);
    const orient = ((degrees % 360) + 360) % 360;
    const [from, to] = [turn(width / 2, height / 2, angle), turn(width / 2, height / 2, orient)];
    return moved({ ...element, orient }, from.x - to.x, from.y - to.y);
}
