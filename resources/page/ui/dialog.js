// Dialogs block everything marked "blockable", which leaves the window's own buttons usable.

import { describeError, t } from "../texts/texts.js";
import { h } from "./dom.js";
import { button, notice } from "./widgets.js";

const stack = [];

export const isDialogOpen = () => stack.length > 0;

function blockAllButTop() {
    for (const node of document.querySelectorAll(".blockable")) node.inert = isDialogOpen();
    for (const { backdrop } of stack) backdrop.inert = backdrop !== stack.at(-1).backdrop;
}

// Gives the function that closes it. Escape calls `onCancel`, and Enter `onSubmit`.
export function openDialog({ title, body, buttons, wide = false, onCancel, onSubmit = () => {} }) {
    const onsubmit = (event) => {
        event.preventDefault();
        onSubmit();
    };
    const content = [h("h2", {}, title), h("div.dialog-body", {}, body), h("footer", {}, buttons)];
    const form = h(wide ? "form.dialog.wide" : "form.dialog", { role: "dialog", onsubmit }, content);
    const entry = { backdrop: h("div.backdrop", {}, form), onCancel };
    const opener = document.activeElement;

    stack.push(entry);
    document.body.append(entry.backdrop);
    blockAllButTop();
    const first = form.querySelector("input") ?? form.querySelector("footer button:last-child");
    first.focus();
    first.select?.();

    return () => {
        if (!stack.includes(entry)) return;
        stack.splice(stack.indexOf(entry), 1);
        entry.backdrop.remove();
        blockAllButTop();
        opener?.focus();
    };
}

export const cancelTopDialog = () => stack.at(-1).onCancel();

// A question with two buttons. It stays open, showing the reason, while `action` throws.
// Resolves to what `action` gave, or to null when cancelled.
export function ask({ title, body, confirm, look = "primary", action = () => true }) {
    return new Promise((resolve) => {
        const problem = notice();
        const finish = (result) => {
            close();
            resolve(result);
        };
        const onCancel = () => finish(null);
        const submit = Object.assign(button({ id: "confirm", label: confirm, look }), { type: "submit" });
        const onSubmit = async () => {
            submit.disabled = true;
            try {
                finish(await action());
            } catch (error) {
                problem.show(describeError(error));
                submit.disabled = false;
            }
        };
        const buttons = [button({ id: "cancel", label: t("Cancel"), onclick: onCancel }), submit];
        const close = openDialog({ title, body: [body, problem.node], buttons, onCancel, onSubmit });
    });
}

// A question with a button for each choice, { id, label, look }, and one to cancel. Resolves to the chosen id,
// or to null when cancelled.
export function choose({ title, body, choices }) {
    return new Promise((resolve) => {
        const finish = (id) => {
            close();
            resolve(id);
        };
        const onCancel = () => finish(null);
        const buttons = [
            button({ id: "cancel", label: t("Cancel"), onclick: onCancel }),
            ...choices.map(({ id, label, look }) => button({ id, label, look, onclick: () => finish(id) })),
        ];
        const close = openDialog({ title, body, buttons, onCancel });
    });
}

export function askToDelete(title, text, action) {
    return ask({ title, body: h("p", {}, text), confirm: t("Delete"), look: "danger", action });
}
