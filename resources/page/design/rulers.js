import { kUnitsPerMm, toMm } from "../model/units.js";
import { svg } from "../ui/dom.js";

const kDepth = 22;
const kMinTickGap = 5;

// In millimetres: a tick, a longer tick, and a number.
const kScales = [
    { tick: 1, half: 5, number: 5, minGap: 12 },
    { tick: 1, half: 5, number: 10, minGap: kMinTickGap },
    { tick: 2, half: 10, number: 10, minGap: kMinTickGap },
    { tick: 5, half: 10, number: 20, minGap: 8 },
    { tick: 10, half: 50, number: 50, minGap: 7 },
    { tick: 50, half: 100, number: 100, minGap: 0 },
];

// A ruler along the paper's "top" or "left" side; `zoom` is in pixels per unit of length.
export function ruler(side, length, zoom) {
    const perMm = zoom * kUnitsPerMm;
    const scale = kScales.find(({ tick, minGap }) => tick * perMm >= minGap);
    const point = (along, across) => (side === "top" ? [along, across] : [across, along]);
    const ticks = [];
    const numbers = [];
    for (let mm = 0; mm <= toMm(length); mm += scale.tick) {
        const along = Math.round(mm * perMm) + 0.5;
        ticks.push(`M${point(along, kDepth)}L${point(along, kDepth - (mm % scale.half === 0 ? 7 : 3))}`);
        if (mm % scale.number !== 0) continue;
        const [x, y] = side === "top" ? [along, kDepth - 11] : [kDepth - 10, along + 3];
        numbers.push(svg("text", { x, y }, mm));
    }
    const [width, height] = point(length * zoom, kDepth);
    return svg("svg", { class: `ruler ${side}`, width, height }, svg("path", { d: ticks.join("") }), numbers);
}
