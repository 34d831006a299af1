// What the page needs to know of the symbologies to offer them and to warn of texts that would print nothing.

import { Type } from "./types.js";
import { textOf } from "./units.js";

const kDigits = { accepts: /^\d+$/, sample: "12345678", hint: "Digits only." };
const kCapitals = { accepts: /^[A-Z\d .$/+%-]+$/, sample: "ABC-1234", hint: "Capitals, digits and - . $ / + % only." };
const kAscii = { accepts: /^[\x01-\x7f]+$/, sample: "Abc-1234", hint: "ASCII characters only." };
const kAnything = { type: Type.matrix, accepts: /[^]/, sample: "Tessaly", hint: "Any text." };

// `digits` is a fixed length, the check digit included; `margin` is the modules that the printed digits add.
export const kSymbologies = [
    { name: "Code 128", ...kAscii, accepts: /^[\x01-\x7f（）：]+$/ },
    { name: "Code 128 A", ...kCapitals, accepts: /^[\x01-\x5f]+$/, hint: "ASCII without small letters only." },
    { name: "Code 128 B", ...kAscii, accepts: /^[\x20-\x7f]+$/ },
    { name: "Code 128 C", ...kDigits, accepts: /^(\d\d)+$/, hint: "An even number of digits." },
    { name: "EAN 13", ...kDigits, sample: "6901234567892", digits: 13, margin: 7, check: true },
    { name: "EAN 8", ...kDigits, sample: "69012341", digits: 8, check: true },
    { name: "UPC A", ...kDigits, sample: "012345678905", digits: 12, margin: 14, check: true },
    { name: "UPC E", ...kDigits, sample: "01234565", digits: 8, margin: 14, check: true },
    { name: "Code 39", ...kCapitals, check: true, ratio: true },
    { name: "Code 39 Extended", ...kAscii, check: true, ratio: true },
    { name: "Code 93", ...kCapitals },
    { name: "Code 93 Extended", ...kAscii },
    { name: "Codabar", ...kDigits, accepts: /^[\d$+./:-]+$/, hint: "Digits and $ + - . / : only.", check: true },
    { name: "Code 11", ...kDigits, accepts: /^[\d-]+$/, hint: "Digits and hyphens only.", check: true },
    { name: "Interleaved 2 of 5", ...kDigits, check: true },
    { name: "Standard 2 of 5", ...kDigits, check: true },
    { name: "Plessey", ...kDigits, check: true },
    { name: "Postnet", ...kDigits, sample: "12345", check: true, barsOnly: true },
    { name: "QR Code", ...kAnything },
    { name: "Data Matrix", ...kAnything },
    { name: "PDF 417", ...kAnything, rowModules: 3 },
].map((symbology) => ({ type: Type.barcode, ...symbology }));

// A name from a newer program has no traits and accepts nothing.
export const symbologyOf = (element) => kSymbologies.find(({ name }) => name === element.codeType) ?? {};

// The number of digits that the element's text must have, if its symbology fixes one.
export function requiredDigits(element) {
    const { digits } = symbologyOf(element);
    return digits && element.autoGenDigit === true ? digits - 1 : digits;
}

export function canEncode(element, text = textOf(element.text)) {
    const length = requiredDigits(element) ?? text.length;
    return text.length === length && Boolean(symbologyOf(element).accepts?.test(text));
}

const kDefaultBarHeight = 1000;

// A text that the new symbology cannot hold gives way to a sample, as does one that would end in a wrong check digit.
export function withSymbology(element, codeType) {
    const { type, sample, digits, rowModules = 1 } = symbologyOf({ codeType });
    const changed = { ...element, type, codeType };
    if (type === Type.matrix) changed.pixelHeight = element.pixelWidth * rowModules;
    else if (element.type !== type) Object.assign(changed, { pixelHeight: kDefaultBarHeight, interpretation: true });
    return canEncode(changed) && !digits ? changed : { ...changed, text: sample, autoGenDigit: undefined };
}
