// A barcode that is not stretched prints at its natural size, in modules of whole dots, which is what scans best.
// The renderer ignores the box of such an element, so the page keeps the box in step with the symbol.

import { symbologyOf } from "./symbologies.js";
import { Type, isBarcode } from "./types.js";
import { fromDots, numberOr, toDots } from "./units.js";

const kTextModules = 9;
const kSizeKeys = ["width", "height", "pixelWidth", "pixelHeight"];

export function hasNaturalSize(element) {
    const isPositive = (key) => element[key] > 0;
    return isBarcode(element) && element.fixed !== true && kSizeKeys.every(isPositive);
}

// The bare symbol at one dot a module: everything that decides how many modules it has, and nothing else.
export function bareSymbol({ type, codeType, text, autoGenDigit, wideRaito, correctLevel, version }) {
    return { type, codeType, text, autoGenDigit, wideRaito, correctLevel, version, pixelWidth: 1, pixelHeight: 1 };
}

// The least height of a linear symbol's bars and the height that its text adds, in dots.
function linearHeights(element) {
    const { digits, barsOnly } = symbologyOf(element);
    const custom = element.curstomFont === true && !digits && !barsOnly;
    const least = element.pixelWidth * (custom ? numberOr(element.fontSize, kTextModules) : kTextModules);
    if (element.interpretation !== true || barsOnly) return { least, text: 0 };
    return { least, text: digits ? Math.round(least / 2) : least };
}

function linearHeight(element, dpi) {
    const { least, text } = linearHeights(element);
    const bars = symbologyOf(element).barsOnly ? least : Math.max(toDots(element.pixelHeight, dpi), least);
    return fromDots(bars + text, dpi);
}

// Sets the box from the bare symbol's size in modules.
export function fitted(element, { across, down }, dpi) {
    const linear = element.type === Type.barcode;
    const margin = element.interpretation === true ? (symbologyOf(element).margin ?? 0) : 0;
    return {
        ...element,
        width: fromDots((across + margin) * element.pixelWidth, dpi),
        height: linear ? linearHeight(element, dpi) : fromDots(down * element.pixelHeight, dpi),
    };
}

// Scales the modules by the nearest factor that leaves them whole dots, and the box with them.
function withModulesScaled(element, factor) {
    const scaled = (dots) => Math.max(1, Math.round(dots * factor));
    const pixelWidth = scaled(element.pixelWidth);
    const result = { ...element, pixelWidth, width: Math.round((element.width * pixelWidth) / element.pixelWidth) };
    if (element.type === Type.barcode) return result;
    const pixelHeight = Math.max(1, Math.round((element.pixelHeight * pixelWidth) / element.pixelWidth));
    return { ...result, pixelHeight, height: Math.round((element.height * pixelHeight) / element.pixelHeight) };
}

// The natural size nearest to the one asked for.
export function snappedToSize(element, width, height, dpi) {
    const [across, down] = [width / element.width, height / element.height];
    if (element.type === Type.matrix) {
        return withModulesScaled(element, Math.abs(across - 1) >= Math.abs(down - 1) ? across : down);
    }
    const result = withModulesScaled(element, across);
    const { least, text } = linearHeights(result);
    result.pixelHeight = Math.max(height - fromDots(text, dpi), fromDots(least, dpi));
    return { ...result, height: linearHeight(result, dpi) };
}

// Keeps a symbol about as large on paper when the paper's resolution changes.
export function atResolution(element, oldDpi, dpi) {
    if (!hasNaturalSize(element)) return element;
    const result = withModulesScaled(element, dpi / oldDpi);
    const onPaper = (length) => Math.round((length * oldDpi) / dpi);
    const height = element.type === Type.barcode ? linearHeight(result, dpi) : onPaper(result.height);
    return { ...result, width: onPaper(result.width), height };
}
