// What is drawn over the renderer's picture. `zoom` is in pixels per unit of length.

import { boundsOf, frameOf } from "../model/geometry.js";
import { Type } from "../model/types.js";
import { toMm } from "../model/units.js";
import { h, px } from "../ui/dom.js";

// A handle is its side along each axis of the frame; in order around it, from the right.
const kHandles = [[1, 0], [1, 1], [0, 1], [-1, 1], [-1, 0], [-1, -1], [0, -1], [1, -1]];
const kCursors = ["ew-resize", "nwse-resize", "ns-resize", "nesw-resize"];

function placement({ x, y, width, height, angle = 0 }, zoom) {
    const [left, top] = [px(x * zoom), px(y * zoom)];
    return { left, top, width: px(width * zoom), height: px(height * zoom), transform: `rotate(${angle}deg)` };
}

// Every element has one, so that one that draws nothing can still be found.
export function outline(element, zoom) {
    const frame = frameOf(element);
    return frame && h("div.outline", { style: placement(frame, zoom) });
}

export function selectionBox(element, zoom, onHandlePress) {
    const frame = frameOf(element);
    if (!frame) return null;
    const isLine = element.type === Type.line;
    const handles = kHandles.map((side, i) => {
        if (isLine && side[1] !== 0) return null;
        const cursor = isLine ? "crosshair" : kCursors[(i + Math.round(frame.angle / 45)) % kCursors.length];
        const style = { left: `${50 + 50 * side[0]}%`, top: `${50 + 50 * side[1]}%`, cursor };
        return h("div.handle", { style, onmousedown: (press) => onHandlePress(press, side) });
    });
    return h("div.selection", { style: placement(frame, zoom) }, handles);
}

export function guides({ guideX, guideY }, zoom) {
    return [
        guideX !== null && h("div.guide.upright", { style: { left: px(guideX * zoom) } }),
        guideY !== null && h("div.guide.level", { style: { top: px(guideY * zoom) } }),
    ];
}

// The position of what is being moved, or the size of what is being resized.
export function readout(element, zoom, resizing) {
    const frame = frameOf(element);
    const { x, y, width, height } = boundsOf(frame);
    const mm = (length) => toMm(length).toFixed(1);
    const text = resizing ? `${mm(frame.width)} × ${mm(frame.height)} mm` : `${mm(frame.x)}, ${mm(frame.y)} mm`;
    return h("div.readout", { style: { left: px((x + width / 2) * zoom), top: px((y + height) * zoom) } }, text);
}

// The piece of the picture under an element, which follows the mouse until the renderer has drawn the move.
export function cutOut(element, picture, paper) {
    const bounds = boundsOf(frameOf(element));
    const dots = picture.naturalWidth / paper.width;
    const [width, height] = [bounds.width, bounds.height].map((side) => Math.ceil(side * dots));
    if (width > picture.naturalWidth || height > picture.naturalHeight) return () => null;
    const canvas = h("canvas.cut-out", { width, height });
    canvas.getContext("2d").drawImage(picture, -bounds.x * dots, -bounds.y * dots);
    return (dragged, zoom) => {
        Object.assign(canvas.style, placement(boundsOf(frameOf(dragged)), zoom));
        return canvas;
    };
}
