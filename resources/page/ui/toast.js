import { describeError, t } from "../texts/texts.js";
import { h } from "./dom.js";
import { icon } from "./icons.js";
import { iconButton } from "./widgets.js";

const kNewsMilliseconds = 4000;

export const toastShelf = h("div.toasts", { "aria-live": "polite" });

function show(kind, glyph, text) {
    const dismiss = iconButton({ glyph: "close", label: t("Close"), onclick: () => toast.remove() });
    const toast = h(`div.toast.${kind}`, {}, icon(glyph), h("span", {}, text), dismiss);
    // A failure that repeats with every keystroke is said once.
    [...toastShelf.children].find((shown) => shown.textContent === text)?.remove();
    toastShelf.append(toast);
    return toast;
}

const showFor = (kind, glyph) => (text) => {
    const toast = show(kind, glyph, text);
    setTimeout(() => toast.remove(), kNewsMilliseconds);
};

// What was asked for is done.
export const showNews = showFor("news", "check");
// What was asked for is done, but not quite as asked, such as a number brought into its range.
export const showNotice = showFor("notice", "info");
// What was asked for is not done, and what stays instead.
export const showWarning = showFor("warning", "alert");

// Stays until it is dismissed.
export function showError(error) {
    show("error", "alert", describeError(error));
}
