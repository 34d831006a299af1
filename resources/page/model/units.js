// A label's lengths are whole hundredths of a millimetre, and its colours are 0xBBGGRR.

export const kUnitsPerMm = 100;
export const kUnitsPerInch = 2540;

export const toDots = (length, dpi) => Math.round((length * dpi) / kUnitsPerInch);
export const fromDots = (dots, dpi) => Math.round((dots * kUnitsPerInch) / dpi);

export const toMm = (length) => length / kUnitsPerMm;
export const fromMm = (mm) => Math.round(mm * kUnitsPerMm);

export const clamp = (value, min, max) => Math.min(Math.max(value, min), max);
export const sum = (values) => values.reduce((total, value) => total + value, 0);

// Outside files may hold anything where a number or a text belongs.
export const numberOr = (value, fallback) => (Number.isFinite(value?.valueOf?.()) ? value.valueOf() : fallback);
export const textOf = (value) => (typeof value === "string" ? value : "");

const swapRedAndBlue = (color) => ((color & 0xff) << 16) | (color & 0xff00) | ((color >> 16) & 0xff);

export const toCssColor = (color) => `#${swapRedAndBlue(color).toString(16).padStart(6, "0").toUpperCase()}`;
export const fromCssColor = (text) => swapRedAndBlue(parseInt(text.slice(1), 16));
