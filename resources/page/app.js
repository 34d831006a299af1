// Which view is shown, and the label that is open.
// A view is { node, update?, onKey? }: `update` follows changes of the open label and of the window's size.

import { Editor } from "./design/editor.js";
import { designView } from "./design/view.js";
import { libraryView } from "./library/view.js";
import { windowCommand } from "./native/desktop.js";
import { keptRows } from "./print/kept_rows.js";
import { printView } from "./print/view.js";
import { language, switchLanguage, t } from "./texts/texts.js";
import { ask, cancelTopDialog, isDialogOpen } from "./ui/dialog.js";
import { fill, h } from "./ui/dom.js";
import { titleBar } from "./ui/title_bar.js";
import { toastShelf } from "./ui/toast.js";

const kViews = { library: libraryView, design: designView, print: printView };

export class App {
    page = "library";
    editor = null;
    // The category that the library shows, or null for all.
    category = null;
    // The open label's print data.
    rows = [];
    // The print that runs, if any: a promise that is kept when it has ended.
    printing = null;

    #titleBar = null;
    #view = null;
    #askingToClose = false;

    start() {
        window.addEventListener("resize", () => {
            this.#titleBar.update();
            this.#view.update?.();
        });
        window.addEventListener("keydown", (event) => {
            if (!isDialogOpen()) this.#view.onKey?.(event);
            else if (event.key === "Escape") cancelTopDialog();
        });
        this.show("library");
    }

    show(page) {
        this.page = page;
        this.#view = kViews[page](this);
        this.#titleBar = titleBar(this);
        document.documentElement.lang = language();
        fill(document.body, this.#titleBar.node, h("main.blockable", {}, this.#view.node), toastShelf);
        this.#view.update?.();
    }

    async open(place, page = "design") {
        this.editor = await Editor.open(place, () => this.#view.update?.());
        this.rows = keptRows(place);
        this.show(page);
    }

    async showLibrary() {
        if (!(await this.#mayLeave())) return;
        this.editor = null;
        this.show("library");
    }

    async quit() {
        // The window can always be closed: pressed again while the question stands, the button closes.
        const asks = this.printing && !this.#askingToClose;
        if (asks && !(await this.#mayStopPrinting())) return;
        if (await this.#mayLeave()) windowCommand("close");
    }

    switchLanguage() {
        switchLanguage();
        this.show(this.page);
    }

    // A print that ends meanwhile answers the question.
    async #mayStopPrinting() {
        this.#askingToClose = true;
        try {
            const text = t("The print is not finished. Closing stops it after the sheet that is being printed.");
            const title = t("Stop printing and close?");
            const question = ask({ title, body: h("p", {}, text), confirm: t("Close"), look: "danger" });
            return await Promise.race([question, this.printing.then(() => true)]);
        } finally {
            this.#askingToClose = false;
        }
    }

    async #mayLeave() {
        // A number that is still being typed counts as an edit.
        document.activeElement?.blur();
        if (!this.editor || (await this.editor.flush())) return true;
        const body = h("p", {}, t("The last changes to this label could not be saved."));
        return ask({ title: t("Leave without saving?"), body, confirm: t("Leave"), look: "danger" });
    }
}
