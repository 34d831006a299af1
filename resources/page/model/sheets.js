// From the rows of the data table to sheets of records. A row is a Map from a column's name to its text.

const cell = (row, name) => row.get(name) ?? "";
const pick = (row, names) => Object.fromEntries(names.map((name) => [name, cell(row, name)]));

export const isBlank = (row) => [...row.values()].every((text) => text === "");

// On a label with a grid, a row whose own fields are blank or repeated adds a line to the label above it.
function continues(label, row, { fields, lists }) {
    const repeats = ({ name }) => ["", cell(label.head, name)].includes(cell(row, name));
    return label !== undefined && lists.length > 0 && fields.every(repeats);
}

// Rows that come from elsewhere follow those of the table, in place of the blank ones at its end.
export function joinedRows(rows, more) {
    const kept = rows.slice(0, rows.findLastIndex((row) => !isBlank(row)) + 1);
    return [...kept, ...more];
}

// Groups the rows into labels: { head, lines, first, last }, the last two counting rows from 1.
// Blank rows print nothing.
export function groupRows(rows, schema) {
    // A grid drops the lines that it has no room for, so they go on to a label of their own.
    const capacity = Math.min(...schema.lists.map((list) => list.capacity));
    const labels = [];
    rows.forEach((row, index) => {
        if (isBlank(row)) return;
        const above = labels.at(-1);
        const continued = continues(above, row, schema);
        if (continued && above.lines.length < capacity) {
            above.lines.push(row);
            above.last = index + 1;
        } else {
            labels.push({ head: continued ? above.head : row, lines: [row], first: index + 1, last: index + 1 });
        }
    });
    return labels;
}

// What a label's record holds: its first row's fields, and a list of records for each grid.
export function recordOf({ head, lines }, { lists }) {
    const linesOf = (name) => {
        const fields = lists.filter((list) => list.name === name).flatMap((list) => list.fields);
        return lines.filter((line) => fields.some((field) => cell(line, field))).map((line) => pick(line, fields));
    };
    return Object.fromEntries([...head, ...lists.map(({ name }) => [name, linesOf(name)])]);
}

// The sheets to print: { records, last }, `last` being the last row on the sheet.
// Without any data there is one sheet, full of the label as it was designed.
export function planSheets(rows, schema, labelsPerSheet) {
    const labels = groupRows(rows, schema);
    if (labels.length === 0) return [{ records: Array(labelsPerSheet).fill({}), last: 0 }];
    const sheets = [];
    for (let i = 0; i < labels.length; i += labelsPerSheet) {
        const onSheet = labels.slice(i, i + labelsPerSheet);
        sheets.push({ records: onSheet.map((label) => recordOf(label, schema)), last: onSheet.at(-1).last });
    }
    return sheets;
}

// Whether the sheet's blank cells print the design's own text: when the user chose so, and on the sheet without
// data, which shows the label as it was designed.
export const printsDefaults = (sheet, chosen) => chosen || sheet.last === 0;

// Prints one sheet after the other, since the program keeps one callback only. Never throws:
// gives the number of sheets printed, and the error if one stopped it.
export async function printSheets(sheets, printSheet, { signal, onProgress }) {
    let printed = 0;
    try {
        for (; printed < sheets.length && !signal.aborted; printed++) {
            onProgress(printed);
            await printSheet(sheets[printed].records);
        }
        return { printed, error: null };
    } catch (error) {
        return { printed, error };
    }
}
