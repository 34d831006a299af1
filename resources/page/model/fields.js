// The data fields that a label asks for.

import { isObject, parseList } from "./json.js";
import { Format, Type, isBarcode, isText } from "./types.js";
import { numberOr, textOf } from "./units.js";

const groups = (text, pattern) => [...text.matchAll(pattern)].map((match) => match.slice(1).find(Boolean));

// A script can compute any name; those it spells out, as in row.name and row["name"], are found.
function scriptFields(script) {
    const row = /\bformat\s*(?:=\s*function\s*)?\(\s*([A-Za-z_]\w*)/.exec(script)?.[1];
    return row ? groups(script, new RegExp(`\\b${row}(?:\\.(\\w+)|\\[\\s*["']([^"']+)["']\\s*\\])`, "g")) : [];
}

function boundNames(source, format, formatType) {
    if (!textOf(source)) return [];
    if (!textOf(format)) return [source];
    if (formatType === Format.script) return [source, ...scriptFields(format)];
    if (formatType === Format.items) {
        const items = parseList(format).filter((item) => item?.type && textOf(item.value));
        return items.map((item) => item.value);
    }
    return [source, ...groups(format, /\{\s*"([^"]+)"\s*\}/g)];
}

function listOf(grid) {
    const columns = parseList(textOf(grid.detail)).filter(isObject);
    const names = columns.flatMap((column) => boundNames(column.DataSource, column.Format, column.FormatType));
    return { name: grid.dataSource, fields: [...new Set(names)], capacity: Math.max(numberOr(grid.rowCount, 1), 1) };
}

// `fields` have one value per label: { name, sample, barcodes }, the sample being what prints for an empty value and
// the barcodes those that encode the value as it is. `lists` feed grids, a line at a time: { name, fields, capacity }.
export function schemaOf(elements) {
    const fields = new Map();
    const lists = [];
    for (const element of elements.filter((item) => textOf(item?.dataSource) && item.noprint !== true)) {
        if (element.type === Type.grid) lists.push(listOf(element));
        if (!isText(element) && !isBarcode(element) && element.type !== Type.picture) continue;
        for (const name of boundNames(element.dataSource, element.format, element.formatType)) {
            if (!fields.has(name)) fields.set(name, { name, sample: "", barcodes: [] });
            if (textOf(element.format)) continue;
            fields.get(name).sample ||= textOf(element.text);
            if (isBarcode(element)) fields.get(name).barcodes.push(element);
        }
    }
    return { fields: [...fields.values()], lists };
}

// The names of the columns of a table of rows: the label's fields, then those of its lists.
export function columnsOf({ fields, lists }) {
    return [...new Set([...fields.map(({ name }) => name), ...lists.flatMap((list) => list.fields)])];
}
