import { h, patch } from "./dom.js";
import { icon } from "./icons.js";

// `id` names the action for anything that drives the page; `look` is "primary", "danger" or "quiet".
export function button({ id, glyph, label, look = "plain", onclick }) {
    return h(`button.button.${look}`, { type: "button", "data-action": id, onclick }, glyph && icon(glyph), label);
}

export function iconButton({ id, glyph, label, onclick }) {
    const properties = { type: "button", title: label, "aria-label": label, "data-action": id, onclick };
    return h("button.icon-button", properties, icon(glyph));
}

export const field = (caption, control) => h("label.field", {}, h("span.caption", {}, caption), control);

// An input with its unit standing inside it.
export const withUnit = (input, unit) => h("span.with-unit", {}, input, h("span.unit", {}, unit));

export function checkbox(label, properties) {
    return h("label.switch", {}, h("input", { type: "checkbox", ...properties }), h("span", {}, label));
}

// `options` are texts that stand for themselves.
export function dropdown(options, value, properties = {}) {
    const node = h("select", properties, ...options.map((option) => h("option", { value: option }, option)));
    if (options.includes(value)) node.value = value;
    return node;
}

// A line of warning that takes no room while it has nothing to say.
export function notice() {
    const node = h("p.notice", { hidden: true });
    const show = (text) => {
        node.hidden = !text;
        patch(node, icon("alert"), h("span", {}, text));
    };
    return { node, show };
}

export function emptyState(glyph, title, text, ...actions) {
    return h("div.empty", {}, icon(glyph), h("h3", {}, title), h("p", {}, text), ...actions);
}
