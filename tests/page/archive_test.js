import assert from "node:assert/strict";
import { test } from "node:test";

import JSZip from "jszip";

import { pack, packAtOnce, unpack } from "../../resources/page/model/archive.js";
import { moved } from "../../resources/page/model/geometry.js";
import { History } from "../../resources/page/model/history.js";
import { parse, stringify } from "../../resources/page/model/json.js";
import { elementsOf, withElement, withPicture } from "../../resources/page/model/label.js";
import { freeName } from "../../resources/page/model/names.js";

function zipOf(entries) {
    const zip = new JSZip();
    for (const [name, content] of Object.entries(entries)) zip.file(name, content);
    return zip.generateAsync({ type: "base64", compression: "DEFLATE" });
}

test("JSON is written back as it was read", () => {
    const texts = [
        "[10,10.0,1e3,-0,-0.50,1E-2,12345678901234567890]",
        '{"__proto__":{"a":1},"constructor":null,"text":"10.0 \\"x\\" \\\\ \\n 标签 // no comment"}',
        '{"a":[],"b":{},"c":[true,false,null]}',
    ];
    for (const text of texts) assert.equal(stringify(parse(text)), text);
    assert.equal(stringify(parse('/* a */ {"a": "x\ty", // b\n "b": [1,],}')), '{"a":"x\\ty","b":[1]}');
    for (const text of ["", "{", "[1 2]", '{"a" 1}', "{1:2}", "[1]]", "nul", '"open', "[,]"]) {
        assert.throws(() => parse(text), SyntaxError, text);
    }
});

test("an edit keeps everything that the page does not understand", async () => {
    const document = (x, images) =>
        `{"version":1,"mine":[2.50],"paper":{"images":${images},"elements":[null,{"type":12,"art":1e2},` +
        `{"type":11,"x":${x},"y":0,"data":{"width":100.0,"points":[{"type":0,"x":10.0,"y":0.0}]}}]}}`;
    const others = { "image/00001.png": "one", "IMAGE/00003.PNG": "uncounted", "notes/说明.txt": "kept" };
    const base64 = await zipOf({ "QZD.JSON": `\ufeff${document(5, 1)}`, ...others });

    // The library breaks its Base64 into lines.
    const label = await unpack(base64.replace(/.{76}/g, "$&\r\n"));
    const edited = withElement(label, 2, moved(elementsOf(label)[2], 100, 0));
    const { label: pictured, number } = withPicture(edited, new TextEncoder().encode("new"));
    assert.equal(number, 4);

    const zip = await JSZip.loadAsync(await pack(pictured), { base64: true, checkCRC32: true });
    const entries = await Promise.all(zip.file(/./).map(async (entry) => [entry.name, await entry.async("string")]));
    const expected = { "QZD.JSON": document(105, 4), ...others, "image/00004.png": "new" };
    assert.deepEqual(Object.fromEntries(entries), expected);
    assert.equal(stringify(label.document), document(5, 1));
});

test("what is not a label is refused", async () => {
    const documents = ["", "[]", '{"version":2,"paper":{}}', '{"version":1.0,"paper":{}}', '{"version":1,"paper":[]}'];
    for (const text of documents) await assert.rejects(unpack(await zipOf({ "qzd.json": text })), text);
    await assert.rejects(unpack(await zipOf({ "other.json": '{"version":1,"paper":{}}' })));
    await assert.rejects(unpack("bm90IGEgemlw"));
});

test("undo goes a gesture at a time, back to the label as it was opened", () => {
    const history = new History("opened");
    history.amend("never");
    for (const typed of ["a", "ab", "abc"]) history.push(typed, "typing");
    history.push("moved");
    const states = ["undo", "undo", "undo", "redo"].map((step) => (history[step](), history.current));
    assert.deepEqual(states, ["abc", "opened", "opened", "abc"]);

    history.push("abcd", "typing");
    assert.equal(history.canRedo, false);
    history.undo();
    assert.equal(history.current, "abc");
});

test("an imported file gets a name that the library takes", () => {
    assert.equal(freeName("v1.2: a/b", []), "v1 2  a b");
    assert.equal(freeName("...", ["Label"]), "Label 2");
    assert.equal(freeName("x".repeat(40), ["x".repeat(30)]), `${"x".repeat(28)} 2`);
    assert.equal(freeName(`${"x".repeat(29)}😀`, []), "x".repeat(29));
});

test("a label packed at once reads back whole, its checksum checked", async () => {
    const document = { version: 1, paper: { elements: [{ type: 7, text: "标签 ~ \u{1f600}" }], width: 1000 } };
    const base64 = packAtOnce({ document, documentName: "qzd.json", files: new Map() });
    const zip = await JSZip.loadAsync(base64, { base64: true, checkCRC32: true });
    assert.deepEqual(Object.keys(zip.files), ["qzd.json"]);
    assert.deepEqual((await unpack(base64)).document, document);
    assert.throws(() => packAtOnce({ document, documentName: "qzd.json", files: new Map([["a.png", "x"]]) }));
});
