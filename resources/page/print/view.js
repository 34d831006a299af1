import { kControls } from "../design/properties/controls.js";
import { integer } from "../design/properties/rows.js";
import { columnsOf, schemaOf } from "../model/fields.js";
import { matchColumns } from "../model/imported_columns.js";
import { sheetOf } from "../model/label.js";
import { isBlank, joinedRows, planSheets, printsDefaults } from "../model/sheets.js";
import { toMm } from "../model/units.js";
import { listPrinters, openPrinterSettings, openSpreadsheet } from "../native/printing.js";
import { listed, t } from "../texts/texts.js";
import { fill, h, patch } from "../ui/dom.js";
import { ask, choose } from "../ui/dialog.js";
import { recall, remember } from "../ui/preferences.js";
import { afterPaint } from "../ui/slices.js";
import { showNews } from "../ui/toast.js";
import { button, checkbox, dropdown, emptyState, field, iconButton, notice } from "../ui/widgets.js";
import { DataTable, refusingBarcode } from "./data_table.js";
import { chooseFillsBlanks, fillsBlanks } from "./choices.js";
import { watchFit } from "./fit.js";
import { runPrint } from "./job.js";
import { keepRows } from "./kept_rows.js";

const kCopies = integer("copies", "Copies of each sheet", { min: 1, max: 999 });
const kNamedRows = 5;

function describeMissing(fields) {
    const values = { n: fields.length, fields: listed(fields.map((name) => `“${name}”`), "disjunction") };
    return t("No column is named {fields}, so these rows leave it empty.|No column is named {fields}, so these rows leave them empty.", values);
}

// Rows from the spreadsheet replace those that were typed, or follow them, as the user says, who also learns of the
// fields that the rows leave empty. Gives whether they were taken.
async function placeRows(table, rows, incoming, missing) {
    const typed = !rows.every(isBlank);
    const body = [
        typed && h("p", {}, t("The table has rows already. Should these replace them, or follow them?")),
        missing.length > 0 && h("p.missing", {}, describeMissing(missing)),
    ].filter(Boolean);
    let how = "replace";
    if (body.length > 0) {
        const choices = typed
            ? [
                  { id: "replace", label: t("Replace them") },
                  { id: "join", label: t("Add after them"), look: "primary" },
              ]
            : [{ id: "replace", label: t("Import them"), look: "primary" }];
        const title = t("{n} row from Excel|{n} rows from Excel", { n: incoming.length });
        how = await choose({ title, body, choices });
    }
    if (how) table.replaceRows(how === "join" ? joinedRows(rows, incoming) : incoming);
    return how !== null;
}

// Kept rows outlive a restart, and Undo does not bring them back, so a table with something in it asks first.
async function clearRows(table, rows) {
    const filled = rows.filter((row) => !isBlank(row)).length;
    if (filled > 0) {
        const title = t("Clear the row?|Clear all {n} rows?", { n: filled });
        const body = h("p", {}, t("Cleared rows cannot be brought back."));
        if (!(await ask({ title, body, confirm: t("Clear"), look: "danger" }))) return;
    }
    table.replaceRows([]);
}

function dataSection(schema, table, rows) {
    const columns = columnsOf(schema);
    if (columns.length === 0) {
        const text = t("To print a series, select a text or a barcode in the design and give it a field.");
        return h("section.centred", {}, emptyState("table", t("This label is the same every time"), text));
    }
    const receive = async (imported) => {
        const { rows: incoming, missing } = matchColumns(imported, columns);
        if (incoming.length > 0 && !(await placeRows(table, rows, incoming, missing))) return;
        showNews(t("{n} row imported|{n} rows imported", { n: incoming.length }));
    };
    const fetchRows = () => openSpreadsheet(columns, receive);
    const hint =
        schema.lists.length > 0
            ? t("A row that only has the grid's columns adds a line to the label above it.")
            : t("One row for each label, and cells can be pasted from a spreadsheet.");
    const keys = t("Tab goes to the next cell, Enter to the next row or a new one, and Esc out of the table.");
    const header = h(
        "header.view-header",
        {},
        h("div.heading", {}, h("h1", {}, t("Print data")), h("p", {}, hint, " ", keys)),
        button({ id: "clear", glyph: "trash", label: t("Clear"), onclick: () => clearRows(table, rows) }),
        button({ id: "excel", glyph: "table", label: t("From Excel"), onclick: fetchRows }),
    );
    return h("section", {}, header, table.node);
}

// What would go wrong without a word from the renderer.
function describeProblem(labels, { fields }) {
    const refused = labels.find(({ head }) => fields.some((each) => refusingBarcode(each, head.get(each.name))));
    if (!refused) return null;
    return t("Row {row} has a value that its barcode cannot hold; it would be left out.", { row: refused.first });
}

// The rows whose text the renderer would cut, from the fit check's [{ field, rows }], or null when it failed.
function describeCut(cut) {
    if (cut === null) return t("Whether the texts fit their boxes could not be checked.");
    const sentences = cut.map(({ field, rows }) => {
        const [n, rest] = [rows.length, rows.length - kNamedRows];
        if (rest <= 0) {
            const all = listed(rows.map(String));
            return t(
                "Row {rows}: the field {field} does not fit its box.|Rows {rows}: the field {field} does not fit its box.",
                { n, rows: all, field },
            );
        }
        const named = rows.slice(0, kNamedRows).join(t(", "));
        return t("Rows {rows} and {n} more: the field {field} does not fit its box.", { rows: named, n: rest, field });
    });
    return sentences.join(" ");
}

export function printView(app) {
    const { editor } = app;
    const schema = schemaOf(editor.elements);
    const sheet = sheetOf(editor.paper);
    const perSheet = sheet.rows * sheet.columns;
    const hasFields = columnsOf(schema).length > 0;
    if (!hasFields) app.rows = [];

    const onPrinter = () => remember("printer", printer.value);
    const printer = dropdown(listPrinters(), recall("printer"), { "data-key": "printer", onchange: onPrinter });
    // Taken as the panel's whole numbers are, with the same words for a refusal and a clamp.
    let copyCount = 1;
    const copies = kControls.integer(kCopies, (count) => {
        copies.show((copyCount = count));
        summarize();
    });
    copies.show(copyCount);
    Object.assign(copies.node, { inputMode: "numeric" }).dataset.key = kCopies.key;
    const onchange = ({ target }) => {
        chooseFillsBlanks(target.checked);
        table.showSamples(target.checked);
    };
    const samples = checkbox(t("Empty cells print the design's text"), { checked: fillsBlanks(), onchange });

    const [preview, summary, problem] = [h("div.preview"), h("p.summary"), notice()];
    let labels = [];
    let cut = [];
    const summarize = () => {
        const count = labels.length || perSheet;
        const labelCount = t("{n} label|{n} labels", { n: count * copyCount });
        const sheetCount = t("{n} sheet|{n} sheets", { n: Math.ceil(count / perSheet) * copyCount });
        const size = `${toMm(sheet.width)} × ${toMm(sheet.height)} mm`;
        patch(summary, h("strong", {}, labelCount), h("span", {}, `${sheetCount} · ${size}`));
        problem.show([describeProblem(labels, schema), describeCut(cut)].filter(Boolean).join(" "));
    };
    const { elements, paper, place } = editor;
    const checkFit = watchFit({ elements, paper, category: place.category, schema }, (found) => {
        cut = found;
        summarize();
    });
    // Keeping thousands of rows would hold back the frame that shows a typed key. The check gives way to it.
    const keep = afterPaint(() => keepRows(place, app.rows));
    const table = new DataTable(app.rows, schema, (grouped, pasted) => {
        labels = grouped;
        summarize();
        keep();
        checkFit(labels, pasted);
    });
    table.showSamples(fillsBlanks());

    const print = async () => {
        start.disabled = true;
        try {
            const archive = await editor.archive();
            const sheets = planSheets(app.rows, schema, perSheet);
            const printDefault = printsDefaults(sheets[0], fillsBlanks());
            const job = { archive, printer: printer.value, copies: copyCount, printDefault };
            app.printing = runPrint(sheets, job, (n) => table.replaceRows(app.rows.slice(n)));
            await app.printing;
        } finally {
            app.printing = null;
            start.disabled = false;
        }
    };
    const start = button({ id: "print", glyph: "print", label: t("Print"), look: "primary", onclick: print });
    const settings = { id: "settings", glyph: "settings", label: t("Printer settings"), onclick: openPrinterSettings };
    const side = h(
        "aside.print-settings",
        {},
        preview,
        h("div.printer", {}, field(t("Printer"), printer), iconButton(settings)),
        field(t(kCopies.label), copies.node),
        hasFields && samples,
        h("footer", {}, problem.node, summary, start),
    );
    const update = () => fill(preview, editor.picture);
    return { node: h("div.print", {}, dataSection(schema, table, app.rows), side), update };
}
