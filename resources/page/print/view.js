import { columnsOf, schemaOf } from "../model/fields.js";
import { sheetOf } from "../model/label.js";
import { planSheets } from "../model/sheets.js";
import { clamp, toMm } from "../model/units.js";
import { listPrinters, openPrinterSettings, openSpreadsheet } from "../native/printing.js";
import { t } from "../texts/texts.js";
import { fill, h, patch } from "../ui/dom.js";
import { recall, remember } from "../ui/preferences.js";
import { showNews } from "../ui/toast.js";
import { button, checkbox, dropdown, emptyState, field, iconButton, notice } from "../ui/widgets.js";
import { DataTable, refusingBarcode } from "./data_table.js";
import { runPrint } from "./job.js";

const kMaxCopies = 999;

function dataSection(schema, table) {
    const columns = columnsOf(schema);
    if (columns.length === 0) {
        const text = t("To print a series, select a text or a barcode in the design and give it a field.");
        return h("section.centred", {}, emptyState("table", t("This label is the same every time"), text));
    }
    const receive = (rows) => {
        if (rows.length > 0) table.replaceRows(rows);
        showNews(t("{n} row imported|{n} rows imported", { n: rows.length }));
    };
    const fetchRows = () => openSpreadsheet(columns, receive);
    const hint =
        schema.lists.length > 0
            ? t("A row that only has the grid's columns adds a line to the label above it.")
            : t("One row for each label. Enter adds a row, and cells can be pasted from a spreadsheet.");
    const header = h(
        "header.view-header",
        {},
        h("div.heading", {}, h("h1", {}, t("Print data")), h("p", {}, hint)),
        button({ id: "clear", glyph: "trash", label: t("Clear"), onclick: () => table.replaceRows([]) }),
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

export function printView(app) {
    const { editor } = app;
    const schema = schemaOf(editor.elements);
    const sheet = sheetOf(editor.paper);
    const perSheet = sheet.rows * sheet.columns;
    const hasFields = columnsOf(schema).length > 0;
    if (!hasFields) app.rows = [];

    const onPrinter = () => remember("printer", printer.value);
    const printer = dropdown(listPrinters(), recall("printer"), { "data-key": "printer", onchange: onPrinter });
    const copies = h("input", { "data-key": "copies", value: 1, inputMode: "numeric", oninput: () => summarize() });
    copies.onchange = () => (copies.value = copyCount());
    const copyCount = () => clamp(Math.round(Number(copies.value)) || 1, 1, kMaxCopies);
    const printDefault = () => recall("printDefault") !== "false";
    const onchange = ({ target }) => {
        remember("printDefault", target.checked);
        table.showSamples(target.checked);
    };
    const samples = checkbox(t("Empty cells print the design's text"), { checked: printDefault(), onchange });

    const [preview, summary, problem] = [h("div.preview"), h("p.summary"), notice()];
    let labels = [];
    const summarize = () => {
        const count = labels.length || perSheet;
        const labelCount = t("{n} label|{n} labels", { n: count * copyCount() });
        const sheetCount = t("{n} sheet|{n} sheets", { n: Math.ceil(count / perSheet) * copyCount() });
        const size = `${toMm(sheet.width)} × ${toMm(sheet.height)} mm`;
        patch(summary, h("strong", {}, labelCount), h("span", {}, `${sheetCount} · ${size}`));
        problem.show(describeProblem(labels, schema));
    };
    const table = new DataTable(app.rows, schema, (grouped) => {
        labels = grouped;
        summarize();
    });
    table.showSamples(printDefault());

    const print = async () => {
        start.disabled = true;
        try {
            const archive = await editor.archive();
            const job = { archive, printer: printer.value, copies: copyCount(), printDefault: printDefault() };
            await runPrint(planSheets(app.rows, schema, perSheet), job, (n) => table.replaceRows(app.rows.slice(n)));
        } finally {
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
        field(t("Copies of each sheet"), copies),
        hasFields && samples,
        h("footer", {}, problem.node, summary, start),
    );
    const update = () => fill(preview, editor.picture);
    return { node: h("div.print", {}, dataSection(schema, table), side), update };
}
