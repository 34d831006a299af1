import assert from "node:assert/strict";
import { test } from "node:test";

import { fillTemplate } from "../../resources/page/model/template.js";

// The renderer's own cases: the page must fill a template as it does, or judge a text that is never printed.
test("a template is filled as the renderer fills it, and fails where it fails", () => {
    const record = { n: "7", "a b": "名" };
    const fill = (format) => fillTemplate(format, "n", (name) => record[name] ?? null);
    const filled = [
        ["", ""],
        ["No.{0}", "No.7"],
        ["{{0}}", "{0}"],
        ["{{{ 0\t}}}", "{7}"],
        ['{ "a b" }{0}!', "名7!"],
        ['<{"z"}>', "<>"],
    ];
    for (const [format, text] of filled) assert.equal(fill(format), text, format);
    for (const format of ["{x}", "}", "{0", "{}", "{0}}", "{ {0}}", "{00}", '{""}', '{"a"b"}', '{"{"}', "{\u00a00}"]) {
        assert.equal(fill(format), null, format);
    }
});
