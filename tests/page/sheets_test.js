import "./local_storage.js";

import assert from "node:assert/strict";
import { test } from "node:test";

import { columnsOf, schemaOf } from "../../resources/page/model/fields.js";
import { matchColumns } from "../../resources/page/model/imported_columns.js";
import { joinedRows, planSheets, printSheets, printsDefaults } from "../../resources/page/model/sheets.js";
import { Format, Type } from "../../resources/page/model/types.js";
import { chooseFillsBlanks, fillsBlanks } from "../../resources/page/print/choices.js";

const bound = (dataSource, format, formatType) => ({ type: Type.text, text: "x", dataSource, format, formatType });
const rowsOf = (...records) => records.map((record) => new Map(Object.entries(record)));
const grid = { type: Type.grid, dataSource: "lines", rowCount: 2, detail: '[{"DataSource":"sku"},7]' };

test("the columns are the fields that the elements and their formats read", () => {
    const elements = [
        null,
        grid,
        bound("a"),
        bound("b", '{0} {{x}} { "c" }'),
        bound("d", 'function format(r) return r.e .. r["f g"] .. other.h end', Format.script),
        bound("unread", '[{"code":"01","type":1,"value":"i"},{"code":"10","type":0,"value":"j"}]', Format.items),
        { ...bound("k"), noprint: true },
        bound("a"),
    ];
    assert.deepEqual(columnsOf(schemaOf(elements)), ["a", "b", "c", "d", "e", "f g", "i", "sku"]);
});

test("rows fill sheets in order, and blank rows print nothing", () => {
    const schema = schemaOf([bound("n")]);
    assert.deepEqual(planSheets(rowsOf({ n: "1" }, { n: "" }, { n: "1" }, { n: "2" }, {}), schema, 2), [
        { records: [{ n: "1" }, { n: "1" }], last: 3 },
        { records: [{ n: "2" }], last: 4 },
    ]);
    assert.deepEqual(planSheets(rowsOf({}), schema, 2), [{ records: [{}, {}], last: 0 }]);
});

test("rows become the lines of a grid, and those that do not fit go on to another label", () => {
    const rows = rowsOf({ n: "A", sku: "1" }, { n: "A", sku: "2" }, { sku: "3" }, { n: "B" });
    const sheets = planSheets(rows, schemaOf([bound("n"), grid]), 1);
    assert.deepEqual(
        sheets.map(({ records: [{ n, lines }], last }) => [n, lines.map(({ sku }) => sku).join(), last]),
        [
            ["A", "1,2", 2],
            ["A", "3", 3],
            ["B", "", 4],
        ],
    );
});

test("sheets go one at a time, and a failure or a cancel tells how many were printed", async () => {
    const jam = new Error("jam");
    const run = async (atSecondSheet) => {
        const cancelling = new AbortController();
        const events = [];
        const print = async (number) => {
            events.push(`start ${number}`);
            await new Promise(setImmediate);
            if (number === 2) atSecondSheet(cancelling);
            events.push(`end ${number}`);
        };
        const sheets = [1, 2, 3].map((records) => ({ records }));
        const { printed, error } = await printSheets(sheets, print, { signal: cancelling.signal, onProgress() {} });
        return [printed, error, events.join()];
    };
    const fail = () => {
        throw jam;
    };
    assert.deepEqual(await run(() => {}), [3, null, "start 1,end 1,start 2,end 2,start 3,end 3"]);
    assert.deepEqual(await run((cancelling) => cancelling.abort()), [2, null, "start 1,end 1,start 2,end 2"]);
    assert.deepEqual(await run(fail), [1, jam, "start 1,end 1,start 2"]);
});

test("a blank cell prints blank until the user chooses the design's text, and the table without data prints it", () => {
    const schema = schemaOf([bound("address")]);
    const [typed] = planSheets(rowsOf({ address: "" }, { address: "1 Quay St" }), schema, 1);
    const [untouched] = planSheets(rowsOf({}), schema, 1);
    const cases = () => [fillsBlanks(), printsDefaults(typed, fillsBlanks()), printsDefaults(untouched, fillsBlanks())];
    assert.deepEqual(cases(), [false, false, true]);
    chooseFillsBlanks(true);
    assert.deepEqual(cases(), [true, true, true]);
    chooseFillsBlanks(false);
    assert.deepEqual(cases(), [false, false, true]);
});

test("rows from a spreadsheet follow the typed ones, in place of the blank rows at the end", () => {
    const typed = rowsOf({ n: "1" }, {}, { n: "2" }, { n: "" }, {});
    const incoming = rowsOf({ n: "3" });
    assert.deepEqual(joinedRows(typed, incoming), [...typed.slice(0, 3), ...incoming]);
    assert.deepEqual(joinedRows(rowsOf({}), incoming), incoming);
});

test("imported columns stand for the field they spell, whatever their case and spaces, unless two fields could", () => {
    const fields = ["recipient", "address", "Name", "name", "weight"];
    const cases = [
        [["recipient", "address"], ["recipient", "address"], ["Name", "name", "weight"]],
        [[" Recipient ", "ADDRESS\u3000", "Weight (kg)"], ["recipient", "address", "Weight (kg)"], ["Name", "name", "weight"]],
        [["NAME", "name"], ["Name", "name"], ["recipient", "address", "weight"]],
        [["NAME"], ["NAME"], fields],
        [["recipient", "Recipient"], ["recipient", "Recipient"], ["address", "Name", "name", "weight"]],
        [["weight ", "Weight"], ["weight", "Weight"], ["recipient", "address", "Name", "name"]],
    ];
    for (const [headings, columns, missing] of cases) {
        const rows = rowsOf(Object.fromEntries(headings.map((heading, i) => [heading, `v${i}`])));
        const matched = matchColumns(rows, fields);
        assert.deepEqual([...matched.rows[0].keys()], columns, headings.join());
        assert.deepEqual([...matched.rows[0].values()], headings.map((_, i) => `v${i}`));
        assert.deepEqual(matched.missing.toSorted(), missing.toSorted(), headings.join());
    }
});
