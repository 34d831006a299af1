// A print from its first sheet to its report.

import { printSheets } from "../model/sheets.js";
import { kPdfPrinter, printSheet } from "../native/printing.js";
import { describeError, t } from "../texts/texts.js";
import { openDialog } from "../ui/dialog.js";
import { h } from "../ui/dom.js";
import { icon } from "../ui/icons.js";
import { button } from "../ui/widgets.js";

async function withProgress(sheets, job) {
    const cancelling = new AbortController();
    const [text, bar] = [h("p"), h("div")];
    const onCancel = () => {
        cancelling.abort();
        text.textContent = t("Stopping after this sheet…");
    };
    const onProgress = (printed) => {
        text.textContent = t("Sheet {sheet} of {n}", { sheet: printed + 1, n: sheets.length });
        bar.style.width = `${(100 * printed) / sheets.length}%`;
    };
    const buttons = [button({ id: "cancel", label: t("Cancel"), onclick: onCancel })];
    const close = openDialog({ title: t("Printing"), body: [text, h("div.progress", {}, bar)], buttons, onCancel });
    const outcome = await printSheets(sheets, (records) => printSheet(job, records), {
        signal: cancelling.signal,
        onProgress,
    });
    close();
    return outcome;
}

function describePrinted(printed, lastRow) {
    if (printed === 0) return t("Nothing was printed.");
    if (lastRow === 0) return t("The label was printed as designed.");
    return t("Row 1 was printed.|Rows 1 to {n} were printed.", { n: lastRow });
}

// `dropRows(n)` is offered when it stops part of the way: it removes the first n rows, so that the rest can follow.
export async function runPrint(sheets, job, dropRows) {
    const { printed, error } = await withProgress(sheets, job);
    const complete = printed === sheets.length;
    const lastRow = sheets[printed - 1]?.last ?? 0;
    const lines = [
        error && describeError(error),
        describePrinted(printed, lastRow),
        !complete && printed > 0 && t("The rows from {row} on were not.", { row: lastRow + 1 }),
        printed > 0 && job.printer === kPdfPrinter && t("Each sheet is a PDF file in your documents folder."),
    ];
    const text = h("div", {}, ...lines.filter(Boolean).map((line) => h("p", {}, line)));
    const body = h(complete ? "div.report.complete" : "div.report", {}, icon(complete ? "check" : "alert"), text);

    const drop = () => {
        close();
        dropRows(lastRow);
    };
    const buttons = [
        !complete && printed > 0 && button({ id: "drop-printed", label: t("Remove the printed rows"), onclick: drop }),
        button({ id: "done", label: t("Close"), look: "primary", onclick: () => close() }),
    ];
    const title = complete ? t("Printed") : t("Printing stopped");
    const close = openDialog({ title, body, buttons, onCancel: () => close() });
}
