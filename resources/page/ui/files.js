// Files that the user picks and saves, and pictures whose pixels the page may read.

import { h } from "./dom.js";

// Kept, or the input could be collected while its dialog is open.
let chooser = null;

export function chooseFiles(accept, onChosen) {
    chooser = h("input", { type: "file", accept, multiple: true, onchange: () => onChosen([...chooser.files]) });
    chooser.click();
}

export function readDataAddress(file) {
    return new Promise((resolve, reject) => {
        const reader = new FileReader();
        reader.onload = () => resolve(reader.result);
        reader.onerror = () => reject(new Error(reader.error.message));
        reader.readAsDataURL(file);
    });
}

export const base64Of = (dataAddress) => dataAddress.slice(dataAddress.indexOf(",") + 1);
export const bytesOf = (base64) => Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));

let downloadAddress = null;

// The program asks where to save it. That may take any time, so the bytes are held until the next download.
export function download(name, base64) {
    if (downloadAddress) URL.revokeObjectURL(downloadAddress);
    downloadAddress = URL.createObjectURL(new Blob([bytesOf(base64)], { type: "application/octet-stream" }));
    h("a", { href: downloadAddress, download: name }).click();
}

// Once its bytes are in; it is decoded when it is drawn, or decode() is awaited.
export function fetchImage(address) {
    return new Promise((resolve, reject) => {
        const image = h("img", { crossOrigin: "anonymous", draggable: false, alt: "" });
        image.onload = () => resolve(image);
        image.onerror = () => reject(new Error(`No picture at ${address}`));
        image.src = address;
    });
}

export async function loadImage(address) {
    const image = h("img", { crossOrigin: "anonymous", draggable: false, alt: "", src: address });
    await image.decode();
    return image;
}

// Reads a picture's pixels a region at a time, each at most `width` x `height`: drawing a large picture whole at
// once would hold the page's thread for a frame or two.
export function regionReader(image, width, height) {
    const context = h("canvas", { width, height }).getContext("2d", { willReadFrequently: true });
    context.globalCompositeOperation = "copy";
    return (x, y, across, down) => {
        context.drawImage(image, x, y, across, down, 0, 0, across, down);
        return context.getImageData(0, 0, across, down).data;
    };
}

export function drawnOnCanvas(image, width = image.naturalWidth, height = image.naturalHeight) {
    const canvas = h("canvas", { width, height });
    const context = canvas.getContext("2d", { willReadFrequently: true });
    context.imageSmoothingQuality = "high";
    context.drawImage(image, 0, 0, width, height);
    return canvas;
}
