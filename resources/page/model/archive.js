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

export function pack({ document, documentName, files }) {
    const zip = new JSZip();
    zip.file(documentName, stringify(document), { compression: "DEFLATE" });
    // Pictures are compressed already, and every edit packs them again.
    for (const [name, bytes] of files) zip.file(name, bytes, { compression: "STORE", createFolders: false });
    return zip.generateAsync({ type: "base64" });
}
