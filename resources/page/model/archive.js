// The .kdwx archive, to and from a label: { document, documentName, files }.
// `files` maps the name of every other entry to its bytes, whether or not the page knows what it is.

import JSZip from "jszip";

import { isObject, parse, stringify } from "./json.js";

export const kDocumentName = "qzd.json";

// Far beyond any real label, and well short of what a small hostile archive could inflate to.
const kMaxUnpackedBytes = 256 * 1024 * 1024;

function inflate(entry, budget) {
    return new Promise((resolve, reject) => {
        const stream = entry.internalStream("uint8array");
        stream.on("data", (chunk) => {
            budget.left -= chunk.length;
            if (budget.left >= 0) return;
            stream.pause();
            reject(new RangeError("The archive is too large"));
        });
        stream.accumulate().then(resolve, reject);
    });
}

// Throws unless the Base64 text holds a label of the one known version.
export async function unpack(base64) {
    const zip = await JSZip.loadAsync(base64.replace(/\s/g, ""), { base64: true });
    const budget = { left: kMaxUnpackedBytes };
    const files = new Map();
    for (const entry of Object.values(zip.files)) {
        if (!entry.dir) files.set(entry.name, await inflate(entry, budget));
    }

    const documentName = [...files.keys()].find((name) => name.toLowerCase() === kDocumentName);
    const document = parse(new TextDecoder("utf-8", { fatal: true }).decode(files.get(documentName)));
    if (document?.version !== 1 || !isObject(document.paper)) throw new TypeError("The archive holds no label");
    files.delete(documentName);
    return { document, documentName, files };
}

const kCrcTable = Int32Array.from({ length: 256 }, (_, n) => {
    for (let k = 0; k < 8; k++) n = n & 1 ? 0xedb88320 ^ (n >>> 1) : n >>> 1;
    return n;
});

function crc32(bytes) {
    let crc = 0xffffffff;
    for (let i = 0; i < bytes.length; i++) crc = kCrcTable[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
    return (crc ^ 0xffffffff) >>> 0;
}

// A label of one document, packed within the task that asks for it, the document stored as it is: the renderer can
// start drawing it before the page next gives way.
export function packAtOnce({ document, documentName, files }) {
    if (files.size > 0) throw new TypeError("Only a label without files is packed at once");
    const encoder = new TextEncoder();
    const [name, data] = [encoder.encode(documentName), encoder.encode(stringify(document))];
    const [local, central, end] = [30 + name.length, 46 + name.length, 22];
    const bytes = new Uint8Array(local + data.length + central + end);
    const view = new DataView(bytes.buffer);
    const put = (at, ...fields) => {
        for (const [size, value] of fields) {
            if (size === 2) view.setUint16(at, value, true);
            else view.setUint32(at, value, true);
            at += size;
        }
    };
    // Version 2.0, names in UTF-8, stored, 1 January 1980, and no extra fields.
    const entry = [[2, 20], [2, 0x0800], [2, 0], [2, 0], [2, 0x21], [4, crc32(data)]];
    const sizes = [[4, data.length], [4, data.length], [2, name.length], [2, 0]];
    put(0, [4, 0x04034b50], ...entry, ...sizes);
    bytes.set(name, 30);
    bytes.set(data, local);
    const directory = local + data.length;
    put(directory, [4, 0x02014b50], [2, 20], ...entry, ...sizes, [2, 0], [2, 0], [2, 0], [4, 0], [4, 0]);
    bytes.set(name, directory + 46);
    put(directory + central, [4, 0x06054b50], [2, 0], [2, 0], [2, 1], [2, 1], [4, central], [4, directory], [2, 0]);
    let binary = "";
    // A few thousand at a time: more arguments to one call cost far more each.
    for (let i = 0; i < bytes.length; i += 4096) binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 4096));
    return btoa(binary);
}

export function pack({ document, documentName, files }) {
    const zip = new JSZip();
    zip.file(documentName, stringify(document), { compression: "DEFLATE" });
    // Pictures are compressed already, and every edit packs them again.
    for (const [name, bytes] of files) zip.file(name, bytes, { compression: "STORE", createFolders: false });
    return zip.generateAsync({ type: "base64" });
}
