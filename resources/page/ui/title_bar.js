// The window has no frame, so its title bar is the page's.

import { windowCommand } from "../native/desktop.js";
import { language, t } from "../texts/texts.js";
import { fill, h, trackDrag } from "./dom.js";
import { icon } from "./icons.js";
import { button, iconButton } from "./widgets.js";

// Nothing tells the page, but only a maximised window is as wide as the screen: a restored one has a border.
const isMaximized = () => innerWidth >= screen.availWidth;
const toggleMaximized = () => windowCommand(isMaximized() ? "restore" : "maximize");
const isBare = (event) => event.button === 0 && !event.target.closest("button");

// The drag starts with the first movement; at the press it would swallow double clicks.
function dragWindow(press) {
    if (!isBare(press)) return;
    trackDrag(press, ({ stop }) => {
        stop();
        windowCommand("move");
    });
}

function windowButtons(app) {
    const [glyph, label] = isMaximized() ? ["restore", t("Restore")] : ["maximize", t("Maximise")];
    return [
        iconButton({ id: "minimize", glyph: "minus", label: t("Minimise"), onclick: () => windowCommand("minimize") }),
        iconButton({ id: "maximize", glyph, label, onclick: toggleMaximized }),
        iconButton({ id: "close", glyph: "close", label: t("Close"), onclick: () => app.quit() }),
    ];
}

function breadcrumbs(app) {
    const { category, name } = app.editor.place;
    const back = { id: "library", glyph: "back", label: t("Library"), look: "quiet", onclick: () => app.showLibrary() };
    // A name that is too long for its room ends in an ellipsis, and is whole on hover.
    const crumb = (selector, text) => h(selector, { title: text }, text);
    return [button(back), crumb("span.crumb", category), crumb("span.crumb.current", name)];
}

function tabs(app) {
    const tab = (id, glyph, label) => {
        const node = button({ id: `tab-${id}`, glyph, label, look: "quiet", onclick: () => app.show(id) });
        node.setAttribute("aria-pressed", app.page === id);
        return node;
    };
    return h("div.tabs", {}, tab("design", "edit", t("Design")), tab("print", "print", t("Print")));
}

export function titleBar(app) {
    const controls = h("div.window-buttons");
    const update = () => fill(controls, windowButtons(app));
    const brand = h("span.brand", {}, h("span.logo", {}, icon("tag")), h("span.product", {}, "Tessaly"));
    const otherLanguage = language() === "en" ? "中文" : "English";
    const onclick = () => app.switchLanguage();
    const languageButton = button({ id: "language", glyph: "globe", label: otherLanguage, look: "quiet", onclick });
    const node = h(
        "header.title-bar",
        { onmousedown: dragWindow, ondblclick: (event) => isBare(event) && toggleMaximized() },
        h("div.start", {}, brand, h("nav.blockable", {}, app.editor && breadcrumbs(app))),
        h("div.blockable", {}, app.editor && tabs(app)),
        h("div.end", {}, h("div.blockable", {}, languageButton), controls),
    );
    update();
    return { node, update };
}
