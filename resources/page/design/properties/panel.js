// The properties of the selected element, or of the paper when nothing is selected.

import { frameOf } from "../../model/geometry.js";
import { t } from "../../texts/texts.js";
import { fill, h } from "../../ui/dom.js";
import { emptyState } from "../../ui/widgets.js";
import { kElementSections } from "./element_table.js";
import { form } from "./form.js";
import { kPaperSections } from "./paper_table.js";

export function propertyPanel(editor) {
    const node = h("aside.properties");
    let subject = null;
    let sections = [];

    function build(table, edit) {
        sections = table.map(({ label, when = () => true, rows }) => {
            const { node: fields, show } = form(rows, edit, editor);
            return { node: h("section", {}, h("h4", {}, t(label)), fields), when, show };
        });
        fill(node, ...sections.map((section) => section.node));
    }

    function rebuild() {
        if (subject === "paper") return build(kPaperSections, editor.editPaper.bind(editor));
        if (subject !== "unknown") return build(kElementSections, editor.editSelected.bind(editor));
        sections = [];
        fill(node, emptyState("unknown", t("Unknown element"), t("It cannot be edited here, and is kept as it is.")));
    }

    function update() {
        const { selection, selected, paper } = editor;
        const current = selection === null ? "paper" : frameOf(selected) ? selection : "unknown";
        if (current !== subject) {
            subject = current;
            rebuild();
            node.scrollTop = 0;
        }
        const target = selected ?? paper;
        for (const section of sections) {
            section.node.hidden = !section.when(target);
            if (!section.node.hidden) section.show(target);
        }
    }

    function focusContent() {
        const inputs = [...node.querySelectorAll("[data-key=text] :is(input, textarea)")];
        const input = inputs.find((candidate) => candidate.offsetParent !== null);
        input?.focus();
        input?.select();
    }

    return { node, update, focusContent };
}
