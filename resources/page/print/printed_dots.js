// Which smoothed pixels of a sheet a label printer inks, as the halftone of its raster judges them: a pixel on a
// steep step among it and its four neighbours is an edge, inked at about half its darkness, with a lean that keeps
// a rule's width; any other is dithered by Bayer's pattern, at its dot's place on the printer's page.

// A dot is inked when its grey is below the threshold; they run from 2 to 254.
const kThresholds = Array.from({ length: 8 }, (_, y) =>
    Array.from({ length: 8 }, (_, x) => {
        let rank = 0;
        for (let bit = 0; bit < 3; bit++) rank = (rank << 2) | ((((x ^ y) >> bit) & 1) << 1) | ((y >> bit) & 1);
        return 4 * rank + 2;
    }),
);
const kEdgeContrast = 120;

// How a pixel's neighbours on the sheet, and its place from a dot, lie on the printer's page when the sheet is
// turned by `turn` degrees.
const kTurned = {
    0: { neighbours: (left, right, up, down) => [left, right, up, down], offset: (x, y) => [x, y] },
    90: { neighbours: (left, right, up, down) => [down, up, left, right], offset: (x, y) => [-y, x] },
    180: { neighbours: (left, right, up, down) => [right, left, down, up], offset: (x, y) => [-x, -y] },
    270: { neighbours: (left, right, up, down) => [up, down, right, left], offset: (x, y) => [y, -x] },
};

// Whether the print inks a pixel of `grey`, with the greys of its neighbours on the sheet, `x` and `y` dots right
// of and below a dot that falls at one of `phases` ({ x, y } in the pattern) on a sheet turned by `turn`: it is
// inked on some sheet where it is inked at one of them.
export function isPrinted(grey, [left, right, up, down], { x, y, phases, turn = 0 }) {
    const turned = kTurned[turn] ?? kTurned[0];
    const [pageLeft, pageRight, pageUp, pageDown] = turned.neighbours(left, right, up, down);
    const [darkest, lightest] = [Math.min(grey, left, right, up, down), Math.max(grey, left, right, up, down)];
    if (lightest - darkest >= kEdgeContrast) {
        return 2 * grey < darkest + lightest + Math.trunc((pageLeft + pageUp - pageRight - pageDown) / 64);
    }
    const [dx, dy] = turned.offset(x, y);
    return phases.some((phase) => grey < kThresholds[(phase.y + dy) & 7][(phase.x + dx) & 7]);
}

// The grey that a letter of `color` (0xBBGGRR) gives on white paper where it covers `coverage` of 255, composed
// as cairo does.
const times = (a, b) => {
    const t = a * b + 128;
    return (t + (t >> 8)) >> 8;
};
export function letterGreys(color) {
    const [red, green, blue] = [color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff];
    return Uint8Array.from({ length: 256 }, (_, coverage) => {
        const [r, g, b] = [red, green, blue].map((channel) => times(channel, coverage) + 255 - coverage);
        return (77 * r + 150 * g + 29 * b) >> 8;
    });
}
