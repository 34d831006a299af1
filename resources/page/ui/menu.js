import { t } from "../texts/texts.js";
import { h, px } from "./dom.js";
import { button, iconButton } from "./widgets.js";

const kEdgeGap = 8;

// Opens under the clicked button, or at the mouse for a right click. `items` are as for `button`.
export function openMenu(event, items) {
    event.preventDefault();
    event.stopPropagation();
    const anchor = event.currentTarget.getBoundingClientRect();
    const [x, y] = event.type === "contextmenu" ? [event.clientX, event.clientY] : [anchor.left, anchor.bottom + 4];

    const entries = items.map((item) => button({ look: "quiet", ...item }));
    const onkeydown = (key) => {
        const step = { ArrowDown: 1, ArrowUp: -1 }[key.key];
        if (step) entries.at((entries.indexOf(document.activeElement) + step) % entries.length).focus();
        if (key.key === "Escape") cover.remove();
    };
    const dismiss = (click) => {
        click.preventDefault();
        cover.remove();
    };
    const menu = h("div.menu", { role: "menu", tabIndex: -1, onkeydown }, entries);
    const cover = h("div.menu-cover", { onclick: dismiss, oncontextmenu: dismiss }, menu);

    document.body.append(cover);
    menu.style.left = px(Math.min(x, innerWidth - menu.offsetWidth - kEdgeGap));
    menu.style.top = px(Math.min(y, innerHeight - menu.offsetHeight - kEdgeGap));
    menu.focus();
}

// It has no tooltip, which would come up over its menu.
export function menuButton(onclick) {
    return Object.assign(iconButton({ id: "more", glyph: "more", label: t("More"), onclick }), { title: "" });
}
