// The rows that bind a text, a barcode or a grid's column to a field and give it a format.

import { stringify } from "../../model/json.js";
import { Format } from "../../model/types.js";
import { numberOr, textOf } from "../../model/units.js";
import { t } from "../../texts/texts.js";
import { newGridColumn } from "../kinds.js";
import { choice, integer, kAlignments, lines, list, only, script, segments, text } from "./rows.js";

const kNoFormat = -1;

// Each format starts as one that shows the field as it is.
const kFormats = [
    { value: kNoFormat, label: "None" },
    { value: Format.template, label: "Template", starter: () => "{0}" },
    {
        value: Format.script,
        label: "Lua script",
        starter: (field) => `function format(row)\n  return row[${JSON.stringify(field)}] or ""\nend`,
    },
    { value: Format.items, label: "GS1 items", starter: (field) => stringify([{ code: "01", type: 1, value: field }]) },
];

const kItemSources = [
    { value: 0, label: "Fixed text" },
    { value: 1, label: "Field" },
];
const kItemRows = [
    text("code", "Identifier (AI)", { half: true }),
    choice("type", "Taken from", kItemSources, { half: true }),
    text("value", "Text or field"),
];

// Elements and a grid's columns spell the three members differently.
function formatRows(sourceKey, formatKey, typeKey) {
    const get = (target) => numberOr(target[typeKey], textOf(target[formatKey]) ? Format.template : kNoFormat);
    const set = (target, type) => {
        const format = kFormats.find(({ value }) => value === type).starter?.(target[sourceKey]);
        return { ...target, [formatKey]: format, [typeKey]: format === undefined ? undefined : type };
    };
    const is = (type) => (target) => get(target) === type;
    const make = () => ({ code: "10", type: 0, value: "" });
    return only(
        (target) => textOf(target[sourceKey]) !== "",
        choice(typeKey, "Format", kFormats, { get, set }),
        only(
            is(Format.template),
            lines(formatKey, "Template", {
                hint: "{0} is this field, {\"name\"} any other. The picture shows no data.",
            }),
        ),
        only(is(Format.script), script(formatKey, "Lua script", { hint: "The picture shows it for an empty row." })),
        only(is(Format.items), list(formatKey, "Add an item", { rows: kItemRows, make })),
    );
}

export const kBindingRows = [
    text("dataSource", "Field", { hint: "Give it a name to fill it from a column when printing." }),
    formatRows("dataSource", "format", "formatType"),
];

const kOverflows = [
    { value: 0, label: "Cut off" },
    { value: -1, label: "Squeeze" },
    { value: 1, label: "Wrap" },
];

export const kGridColumns = list("detail", "Add a column", {
    make: () => newGridColumn(t("Column"), ""),
    rows: [
        text("Name", "Heading", { half: true }),
        text("DataSource", "Field", { half: true }),
        only((column) => !column.DataSource, text("Value", "Fixed text")),
        integer("Weight", "Share of width", { min: 1, max: 1000 }),
        segments("Align", "Align", kAlignments, { half: true }),
        choice("Multiline", "Long text", kOverflows),
        formatRows("DataSource", "Format", "FormatType"),
    ],
});
