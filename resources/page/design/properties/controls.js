// The kinds of control. Each is made from its row and from change(value, gesture), and is { node, show(value) }.

import { sheetOf } from "../../model/label.js";
import { fromCssColor, fromMm, numberOr, textOf, toCssColor, toMm } from "../../model/units.js";
import { pickColor } from "../../native/desktop.js";
import { t } from "../../texts/texts.js";
import { fill, h, svg } from "../../ui/dom.js";
import { showNotice, showWarning } from "../../ui/toast.js";
import { checkbox, iconButton, notice, withUnit } from "../../ui/widgets.js";
import { kNumbers, rangeNotice, refusal, storedNumber, typedNumber } from "./numbers.js";

// Typing shows at once, and what is typed in one visit to the field is undone together.
const textControl = (selector, properties) => (row, change) => {
    let gesture = null;
    const oninput = () => change(node.value, gesture);
    const node = h(selector, { ...properties, spellcheck: false, onfocus: () => (gesture = Symbol()), oninput });
    const show = (value) => {
        if (node.value !== textOf(value)) node.value = textOf(value);
    };
    return { node, show };
};

// An input that takes effect when it is left. `read` gives null for a text that is no value.
function parsedInput(change, read, write) {
    let current;
    const show = (value) => {
        current = value;
        input.value = write(value);
    };
    const apply = (value, gesture) => {
        if (value !== null) change(value, gesture);
        // What took effect may differ from what was typed, and may be what was there before.
        show(current);
    };
    const input = h("input", { spellcheck: false, onchange: () => apply(read(input.value)) });
    return { input, show, apply, current: () => current, showing: () => write(current) };
}

// Says when a typed number is refused, or brought into the row's range. The notice names what was set, which
// the row may make yet another number of, as a full turn comes to no turn.
function numberControl(row, change) {
    const { toShown, step, unit = "" } = { ...kNumbers[row.control], ...row };
    let limited = false;
    const stored = (number, text) => {
        const taken = storedNumber(row, number);
        if (taken.value === null) showWarning(refusal(row, text, showing()));
        limited = taken.limited;
        return taken.value;
    };
    const changed = (value, gesture) => {
        change(value, gesture);
        if (limited) showNotice(rangeNotice(row, current()));
    };
    const write = (value) => toShown(numberOr(value, 0));
    const read = (text) => stored(typedNumber(row, text), text);
    const { input, show, apply, current, showing } = parsedInput(changed, read, write);
    input.onkeydown = (event) => {
        const sign = { ArrowUp: 1, ArrowDown: -1 }[event.key];
        if (!sign) return;
        event.preventDefault();
        const by = sign * step * (event.shiftKey ? 10 : 1);
        apply(stored(typedNumber(row, input.value) + by, input.value), input);
    };
    return { node: unit ? withUnit(input, unit) : input, show };
}

function lengths(row, change) {
    const read = (text) => {
        const sizes = text.split(/[\s,;，]+/).filter(Boolean).map(Number);
        if (sizes.length > 0 && sizes.every((mm) => mm >= 0 && mm <= row.max)) return sizes.map(fromMm);
        const values = { text: text.trim(), max: row.max, value: showing() };
        showWarning(t("“{text}” is not a list of lengths from 0 to {max} mm; the value stays {value} mm.", values));
        return null;
    };
    const { input, show, showing } = parsedInput(change, read, (sizes) => sizes.map(toMm).join(", "));
    return { node: withUnit(input, "mm"), show };
}

function toggle(row, change) {
    const node = checkbox(t(row.label), { onchange: (event) => change(event.target.checked) });
    return { node, captioned: true, show: (value) => (node.firstChild.checked = value === true) };
}

function choice(row, change) {
    let options = [];
    const node = h("select", { onchange: () => change(options[node.selectedIndex].value) });
    const show = (shown) => {
        options = typeof row.options === "function" ? row.options() : row.options;
        const value = shown ?? options[0]?.value;
        // A value that is not on offer, such as a font that this machine lacks, stays what it is.
        const isChosen = (option) => option.value === value;
        if (!options.some(isChosen)) options = [...options, { value, text: `${value ?? ""}` }];
        fill(node, ...options.map(({ text, label }) => h("option", {}, text ?? t(label))));
        node.selectedIndex = options.findIndex(isChosen);
    };
    return { node, show };
}

// A strip of buttons. `isOn` and `valueFor` are given the shown value and an option's value.
const strip = (isOn, valueFor) => (row, change) => {
    let current;
    const buttons = row.options.map(({ value, glyph, label }) =>
        iconButton({ glyph, label: t(label), onclick: () => change(valueFor(current, value)) }),
    );
    const show = (shown) => {
        current = shown ?? row.options[0].value;
        buttons.forEach((button, i) => button.setAttribute("aria-pressed", isOn(current, row.options[i].value)));
    };
    return { node: h("div.segments", {}, buttons), show };
};

function color(row, change) {
    let css;
    const [swatch, name] = [h("span.swatch"), h("span")];
    const onclick = () => pickColor(css, (chosen) => change(fromCssColor(chosen)));
    const clear = iconButton({ glyph: "close", label: t("None"), onclick: () => change(-1) });
    const show = (value) => {
        const stored = numberOr(value, row.fallback);
        const none = row.optional === true && stored < 0;
        css = none ? "#FFFFFF" : toCssColor(stored < 0 ? row.fallback : stored);
        swatch.style.backgroundColor = css;
        swatch.classList.toggle("none", none);
        name.textContent = none ? t("None") : css;
        clear.hidden = none || !row.optional;
    };
    return { node: h("div.color", {}, h("button", { type: "button", onclick }, swatch, name), clear), show };
}

// The picture shows one label, so the sheet gets a sketch.
function sheet() {
    const node = h("div.sheet-sketch");
    const show = (paper) => {
        const { rows, columns, width, height, cell } = sheetOf(paper);
        const cells = Array.from({ length: rows * columns }, (_, i) => cell(Math.floor(i / columns), i % columns));
        const d = cells.map(({ x, y }) => `M${x} ${y}h${paper.width}v${paper.height}h${-paper.width}z`).join("");
        const viewBox = `0 0 ${width} ${height}`;
        const sketch = svg("svg", { viewBox }, svg("rect", { width, height }), svg("path", { d }));
        fill(node, sketch, h("small", {}, `${toMm(width)} × ${toMm(height)} mm`));
    };
    return { node, show };
}

export const kControls = {
    text: textControl("input"),
    lines: textControl("textarea", { rows: 3 }),
    script: textControl("textarea.code", { rows: 6, wrap: "off" }),
    length: numberControl,
    integer: numberControl,
    segments: strip(Object.is, (_, value) => value),
    flags: strip((target, flag) => target[flag] === true, (target, flag) => ({ [flag]: target[flag] !== true })),
    warning: notice,
    lengths,
    toggle,
    choice,
    color,
    sheet,
};
