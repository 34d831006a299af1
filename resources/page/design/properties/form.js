// Turns rows into controls. A form is built once and then shown new targets, so that typing keeps its place.

import { isObject } from "../../model/json.js";
import { t } from "../../texts/texts.js";
import { fill, h } from "../../ui/dom.js";
import { button, iconButton } from "../../ui/widgets.js";
import { kControls } from "./controls.js";
import { valueIn, withValue } from "./rows.js";

// A form for each object of a list. Items that are no objects are kept and not shown.
function list(row, change, editor) {
    let items = [];
    let forms = [];
    const cards = h("div.item-cards");

    const card = (index) => {
        const edit = (edited, gesture) => change(items.with(index, edited(items[index])), gesture);
        const raise = () => change(items.toSpliced(index - 1, 2, items[index], items[index - 1]));
        const remove = () => change(items.toSpliced(index, 1));
        const { node, show } = form(row.rows, edit, editor);
        const header = h(
            "header",
            {},
            h("span", {}, index + 1),
            index > 0 && iconButton({ glyph: "raise", label: t("Move up"), onclick: raise }),
            iconButton({ glyph: "trash", label: t("Delete"), onclick: remove }),
        );
        return { node: h("div.item-card", {}, header, node), show };
    };

    const show = (value) => {
        items = value;
        if (forms.length !== items.length) {
            forms = items.map((_, index) => card(index));
            fill(cards, ...forms.map(({ node }) => node));
        }
        forms.forEach((each, i) => {
            each.node.hidden = !isObject(items[i]);
            if (!each.node.hidden) each.show(items[i]);
        });
    };
    const add = button({ glyph: "plus", label: t(row.addLabel), onclick: () => change([...items, row.make()]) });
    return { node: h("div.item-list", {}, cards, add), show };
}

function formRow(row, edit, editor) {
    const get = (target) => valueIn(row, target);
    const change = (value, gesture) => edit((target) => withValue(row, target, value, editor), gesture);
    const control = (row.control === "list" ? list : kControls[row.control])(row, change, editor);

    const caption = row.label && !control.captioned && h("span.caption", {}, t(row.label));
    // A click on the caption of a <label> would press its first button.
    const tag = caption && !control.node.querySelector("button") ? "label" : "div";
    const content = [caption, control.node, row.hint && h("small", {}, t(row.hint))];
    const node = h(`${tag}.field.${row.half ? "half" : "whole"}`, { "data-key": row.key }, content);

    let shown = Symbol("nothing yet");
    const show = (target) => {
        const applies = !row.when || row.when(target);
        // Showing the same value again would wipe what is being typed.
        if (applies && get(target) !== shown) control.show((shown = get(target)));
        node.hidden = !applies || control.node.hidden;
    };
    return { node, show };
}

// `edit(edited, gesture)` must replace the target by edited(target), and then call the form's `show` with it.
export function form(rows, edit, editor) {
    const parts = rows.flat(Infinity).map((row) => formRow(row, edit, editor));
    const node = h("div.form", {}, ...parts.map((part) => part.node));
    return { node, show: (target) => parts.forEach((part) => part.show(target)) };
}
