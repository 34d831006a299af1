// Which smoothed pixels of a sheet a label printer inks, as the halftone of its raster judges them: a pixel on a
// steep step among it and its four neighbours is an edge, inked at about half its darkness, with a lean that keeps
// a rule's width; any other is dithered by Bayer's pattern, at its dot's place on the sheet.

// A dot is inked when its grey is below the threshold; they run from 2 to 254.
const kThresholds = Array.from({ length: 8 }, (_, y) =>
    Array.from({ length: 8 }, (_, x) => {
        let rank = 0;
        for (let bit = 0; bit < 3; bit++) rank = (rank << 2) | ((((x ^ y) >> bit) & 1) << 1) | ((y >> bit) & 1);
        return 4 * rank + 2;
    }),
);
const kEdgeContrast = 120;

// The highest threshold that a pixel meets at one of the places `phases` ({ x, y } of the pixel's own place
// taken as 0, 0) give it: it is inked on some sheet where it is inked at that one.
export function thresholdFor(phases, x, y) {
    let highest = 0;
    for (const phase of phases) highest = Math.max(highest, kThresholds[(phase.y + y) & 7][(phase.x + x) & 7]);
    return highest;
}

export function isPrinted(grey, left, right, up, down, threshold) {
    const [darkest, lightest] = [Math.min(grey, left, right, up, down), Math.max(grey, left, right, up, down)];
    if (lightest - darkest < kEdgeContrast) return grey < threshold;
    return 2 * grey < darkest + lightest + Math.trunc((left + up - right - down) / 64);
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
