// While something is dragged, its edges and centre are drawn to those of the paper and of the other elements.

// Without a guide in reach, a drag moves in tenths of a millimetre.
const kStep = 10;

const linesOf = (start, size) => [start, start + size / 2, start + size];

function snapAxis(lines, distance, guides, reach) {
    let best = { distance: Math.round(distance / kStep) * kStep, guide: null, gap: reach };
    for (const line of lines) {
        for (const guide of guides) {
            const gap = Math.abs(guide - line - distance);
            if (gap < best.gap) best = { distance: guide - line, guide, gap };
        }
    }
    return best;
}

// `bounds` and `targets` are upright rectangles. Gives the corrected drag and the guides that caught it, or null.
export function snap(bounds, dx, dy, targets, reach) {
    const guides = (start, size) => targets.flatMap((target) => linesOf(target[start], target[size]));
    const x = snapAxis(linesOf(bounds.x, bounds.width), dx, guides("x", "width"), reach);
    const y = snapAxis(linesOf(bounds.y, bounds.height), dy, guides("y", "height"), reach);
    return { dx: x.distance, dy: y.distance, guideX: x.guide, guideY: y.guide };
}
