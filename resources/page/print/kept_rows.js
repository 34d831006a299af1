// Each label's rows, kept in local storage until they are cleared, so that neither a reload nor a restart loses them.

import { isBlank } from "../model/sheets.js";
import { t } from "../texts/texts.js";
import { showError } from "../ui/toast.js";

const keyOf = ({ category, name }) => `tessaly.rows.${JSON.stringify([category, name])}`;

// The column names once, and each row as its values in their order, null where it has none: thousands of rows from
// a spreadsheet must fit into the site's share of storage, and be written at every keystroke.
function written(rows) {
    const names = new Set();
    for (const row of rows) for (const name of row.keys()) names.add(name);
    const columns = [...names];
    return JSON.stringify({ columns, rows: rows.map((row) => columns.map((name) => row.get(name) ?? null)) });
}

function read(text) {
    const { columns, rows } = JSON.parse(text);
    const isCell = (value, i) => typeof value === "string" && typeof columns[i] === "string";
    const entries = (values) => values.flatMap((value, i) => (isCell(value, i) ? [[columns[i], value]] : []));
    return rows.map((values) => new Map(entries(values)));
}

// Storage that was written by hand or cut short gives no rows.
export function keptRows(place) {
    const text = localStorage.getItem(keyOf(place));
    try {
        return text === null ? [] : read(text);
    } catch {
        return [];
    }
}

// A refusal is said once, and again only after rows were kept meanwhile.
let refused = false;

export function keepRows(place, rows) {
    try {
        if (rows.every(isBlank)) localStorage.removeItem(keyOf(place));
        else localStorage.setItem(keyOf(place), written(rows));
        refused = false;
    } catch {
        // Older rows in their place would come back as if they were these.
        localStorage.removeItem(keyOf(place));
        if (!refused) showError(new Error(t("There is no room to keep these rows: closing the label loses them.")));
        refused = true;
    }
}

export const forgetRows = (place) => localStorage.removeItem(keyOf(place));

export function moveRows(from, to) {
    const text = localStorage.getItem(keyOf(from));
    if (text === null) return;
    // Removed first, which makes the room.
    localStorage.removeItem(keyOf(from));
    localStorage.setItem(keyOf(to), text);
}
