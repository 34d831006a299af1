// The elements as a list, the one drawn last on top. Dragging an entry changes the order.

import { clamp, textOf } from "../model/units.js";
import { t } from "../texts/texts.js";
import { h, patch, trackDrag } from "../ui/dom.js";
import { icon } from "../ui/icons.js";
import { kindOf } from "./kinds.js";

export function layers(editor) {
    const node = h("div.layers");
    const entries = () => [...node.children].reverse();
    let shownSelection = null;

    function drag(press, index) {
        let target = index;
        const onMove = ({ dy }) => {
            target = clamp(index - Math.round(dy / node.firstChild.offsetHeight), 0, node.children.length - 1);
            entries().forEach((other, i) => {
                other.classList.toggle("drop-above", i === target && target > index);
                other.classList.toggle("drop-below", i === target && target < index);
            });
        };
        trackDrag(press, onMove, () => target !== index && editor.reorder(target));
    }

    function elementEntry(element, index) {
        const kind = kindOf(element);
        const [name, source] = [textOf(element?.text).trim() || t(kind.label), textOf(element?.dataSource)];
        const onmousedown = (press) => {
            document.activeElement?.blur();
            editor.select(index);
            drag(press, index);
        };
        const onclick = () => editor.select(index);
        return h(
            "button.list-item",
            { type: "button", "data-index": index, "aria-current": index === editor.selection, onmousedown, onclick },
            icon(kind.glyph),
            // A name too long for the list ends in an ellipsis, and is whole on hover.
            h("span.name", { title: name }, name),
            source !== "" && h("span.chip", { title: source }, source),
        );
    }

    const selectPaper = { type: "button", "data-action": "paper", onclick: () => editor.select(null) };
    const paperEntry = h("button.list-item", selectPaper, icon("paper"), h("span.name", {}, t("Paper")));

    function update() {
        const { elements, selection } = editor;
        patch(node, elements.map(elementEntry).reverse());
        paperEntry.setAttribute("aria-current", selection === null);
        if (shownSelection !== selection) entries()[selection]?.scrollIntoView({ block: "nearest" });
        shownSelection = selection;
    }

    return { node: [node, h("div.paper-entry", {}, paperEntry)], update };
}
