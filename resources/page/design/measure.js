// How many modules a barcode has. Only the renderer knows, so it draws the symbol alone, and the ink is measured.

import { pack } from "../model/archive.js";
import { bareSymbol } from "../model/barcode_size.js";
import { stringify } from "../model/json.js";
import { newLabel } from "../model/label.js";
import { Type } from "../model/types.js";
import { kUnitsPerInch } from "../model/units.js";
import { drawnOnCanvas } from "../ui/files.js";
import { probePicture } from "./pictures.js";

// In dots, one to a module: room for the largest symbol of each kind, clear of the paper's outline.
const kRoom = { [Type.barcode]: { width: 4000, height: 100 }, [Type.matrix]: { width: 640, height: 200 } };
const kInset = 4;
const kOutline = 2;

const known = new Map();

const symbolKey = (element) => stringify(bareSymbol(element));

function inkSize(image) {
    const canvas = drawnOnCanvas(image);
    const [width, height] = [canvas.width - 2 * kOutline, canvas.height - 2 * kOutline];
    const { data } = canvas.getContext("2d").getImageData(kOutline, kOutline, width, height);
    let [left, top, right, bottom] = [width, height, -1, -1];
    for (let i = 0; i < width * height; i++) {
        if (data[4 * i] >= 128) continue;
        const [x, y] = [i % width, Math.floor(i / width)];
        [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), y];
    }
    return right < 0 ? null : { across: right - left + 1, down: bottom - top + 1 };
}

async function probe(element, category) {
    const symbol = { ...bareSymbol(element), x: kInset, y: kInset, width: 1, height: 1 };
    const label = newLabel({ ...kRoom[element.type], dpi: kUnitsPerInch, elements: [symbol] });
    return inkSize(await probePicture(await pack(label), category));
}

// Gives { across, down }, or null for a symbol that draws nothing.
export async function measureSymbol(element, category) {
    const key = symbolKey(element);
    if (!known.has(key)) known.set(key, await probe(element, category));
    return known.get(key);
}

export const isKnownToDrawNothing = (element) => known.get(symbolKey(element)) === null;
