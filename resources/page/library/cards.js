import { freshPictureAddress } from "../native/library.js";
import { language, systemName, t } from "../texts/texts.js";
import { h } from "../ui/dom.js";
import { menuButton, openMenu } from "../ui/menu.js";

function card({ address, name, detail, onclick }) {
    const picture = h("img", { loading: "lazy", draggable: false, alt: "", src: address });
    // A name too long for the card ends in an ellipsis, and is whole on hover.
    const text = h("span.card-text", {}, h("strong", { title: name }, name), h("small", {}, detail));
    return h("button.card-face", { type: "button", onclick }, h("span.card-picture", {}, picture), text);
}

// The library's times are UTC.
function localTime(time) {
    const date = new Date(`${time.replace(" ", "T")}Z`);
    return date.toLocaleString(language(), { dateStyle: "medium", timeStyle: "short", hourCycle: "h23" });
}

export function templateCard(template, actions) {
    const face = card({
        address: template.thumb,
        name: systemName(template.name),
        detail: systemName(template.category),
        onclick: () => actions.startFrom(template),
    });
    return h("div.card", { "data-template": template.name }, face);
}

export function labelCard(label, app, actions, canMove) {
    const items = [
        { id: "print", glyph: "print", label: t("Print"), onclick: () => app.open(label, "print") },
        { id: "rename", glyph: "edit", label: t("Rename"), onclick: () => actions.rename(label) },
        { id: "copy", glyph: "copy", label: t("Copy"), onclick: () => actions.copy(label) },
        canMove && { id: "move", glyph: "folder", label: t("Move"), onclick: () => actions.move(label) },
        { id: "export", glyph: "export", label: t("Export"), onclick: () => actions.export(label) },
        { id: "delete", glyph: "trash", label: t("Delete"), onclick: () => actions.delete(label) },
    ];
    const showMenu = (event) => openMenu(event, items.filter(Boolean));
    const face = card({
        address: freshPictureAddress(label),
        name: label.name,
        detail: localTime(label.time),
        onclick: () => app.open(label),
    });
    return h("div.card", { "data-label": label.name, oncontextmenu: showMenu }, face, menuButton(showMenu));
}
