import { BridgeError, call, requestQueue } from "./bridge.js";

export const kPdfPrinter = "Print to PDF";

const kOwnMargins = [-1, -1, -1, -1];

const enqueue = requestQueue();
let requestCount = 0;

export const listPrinters = () => call("QZD_GetPrinters").map(({ name }) => name);
export const openPrinterSettings = () => call("QZD_PrintSetting");

export function printSheet({ archive, printer, copies, printDefault }, records) {
    const job = [archive, JSON.stringify(records), printer, copies, printDefault ? 1 : 0, ++requestCount];
    return enqueue((answer) => call("QZD_PrintLabel", ...job, (_, ret, msg) => answer(ret, msg), ...kOwnMargins));
}

let rowsReceiver = null;

// A spreadsheet that is closed without rows leaves its callback pending, and the next rows go to that one.
// So there is only this callback, and it hands the rows to whoever asked last.
function onSpreadsheetRows(ret, text) {
    if (ret !== 0) throw new BridgeError(ret, text);
    rowsReceiver(JSON.parse(text).map((record) => new Map(Object.entries(record))));
}

export function openSpreadsheet(columns, receiver) {
    rowsReceiver = receiver;
    call("QZD_ImportExcel", "", "", JSON.stringify(columns), onSpreadsheetRows);
}
