import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import { test } from "node:test";

import { kChinese } from "../../resources/page/texts/chinese.js";

function sourcesIn(folder) {
    return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
        const path = `${folder}/${entry.name}`;
        return entry.isDirectory() ? sourcesIn(path) : path.endsWith(".js") ? [readFileSync(path, "utf8")] : [];
    });
}

// A text is translated where it is given to t(), is a label or a hint, or follows the key in a row of properties.
const kTranslated = /(?:\bt\((?:hint \?\? )?|\b(?:label|hint): |\w\((?:"\w+"|\w+Key), (?="[A-Z]))("(?:[^"\\]|\\.)*")/g;

const placeholders = (text) => [...new Set(text.match(/\{\w+\}/g))].sort();

test("every text has its Chinese, with the same placeholders", () => {
    const matches = sourcesIn("resources/page").flatMap((source) => [...source.matchAll(kTranslated)]);
    const texts = matches.map((match) => JSON.parse(match[1]));
    assert.ok(texts.length > 200);
    assert.deepEqual(texts.filter((text) => !(text in kChinese)), []);
    for (const text of texts) assert.deepEqual(placeholders(kChinese[text]), placeholders(text), text);
});
