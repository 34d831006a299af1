import { t } from "../texts/texts.js";
import { h, patch } from "../ui/dom.js";
import { icon } from "../ui/icons.js";
import { button, iconButton } from "../ui/widgets.js";
import { commandsOf, handleKey, isEnabled, shortcutOf } from "./commands.js";
import { layers } from "./layers.js";
import { propertyPanel } from "./properties/panel.js";
import { Stage } from "./stage.js";
import { toolbox } from "./toolbox.js";

function toolbar(app, stage, commands) {
    const { editor } = app;
    const buttons = new Map();
    const tool = (id) => {
        const { label, keys, run } = commands[id];
        buttons.set(id, iconButton({ id, glyph: id, label: `${t(label)} (${keys[0]})`, onclick: run }));
        return buttons.get(id);
    };
    const toPrint = () => app.show("print");
    const zoom = h("span.zoom");
    const status = h("span.save-status");
    const node = h(
        "div.toolbar",
        {},
        h("div.group", {}, ["undo", "redo"].map(tool)),
        h("div.group", {}, ["copy", "raise", "lower", "trash"].map(tool)),
        h("div.group", {}, tool("minus"), zoom, tool("plus"), tool("fit")),
        status,
        button({ id: "to-print", glyph: "print", label: t("Print"), look: "primary", onclick: toPrint }),
    );

    const retry = { id: "retry", glyph: "alert", label: t("Not saved. Retry"), onclick: () => editor.flush() };
    const update = () => {
        for (const [id, shown] of buttons) shown.disabled = !isEnabled(commands[id]);
        patch(zoom, `${stage.zoomPercent}%`);
        status.dataset.status = editor.status;
        patch(status, editor.status === "failed" ? button(retry) : [icon("check"), t("Saved")]);
    };
    return { node, update };
}

export function designView(app) {
    const { editor } = app;
    const panel = propertyPanel(editor);
    const list = layers(editor);
    const stage = new Stage(editor, { onZoom: () => update(), onOpen: panel.focusContent });
    const commands = commandsOf(editor, stage);
    const bar = toolbar(app, stage, commands);
    const update = () => [stage, bar, list, panel].forEach((part) => part.update());

    const onKey = (event) => {
        if (shortcutOf(event) !== "Ctrl+P") return handleKey(event, editor, commands);
        document.activeElement?.blur();
        app.show("print");
    };
    const node = h(
        "div.design",
        {},
        h("aside.palette", {}, h("h4", {}, t("Add")), toolbox(editor), h("h4", {}, t("Layers")), list.node),
        h("section", {}, bar.node, stage.node),
        panel.node,
    );
    return { node, update, onKey };
}
