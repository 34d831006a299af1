// The open label. Every edit is saved at once, and the picture that the program draws on saving is what the page shows.

import { pack, unpack } from "../model/archive.js";
import { fitted, hasNaturalSize } from "../model/barcode_size.js";
import { History } from "../model/history.js";
import { stringify } from "../model/json.js";
import { elementsOf, paperOf, withElement, withElements, withPaper } from "../model/label.js";
import { toDots } from "../model/units.js";
import { readLabel, saveLabel } from "../native/library.js";
import { t } from "../texts/texts.js";
import { showError } from "../ui/toast.js";
import { measureSymbol } from "./measure.js";
import { probePicture, storedPicture } from "./pictures.js";

const hasUsablePaper = ({ width, height, dpi }) => [width, height, dpi].every((n) => Number.isInteger(n) && n > 0);

// Everything about an element but its position.
const shapeOf = (element) => stringify({ ...element, x: 0, y: 0 });

// A label that was not drawn is answered with a stand-in or an older picture, which its size gives away.
async function pictureOf(label, loading) {
    const { width, height, dpi } = paperOf(label);
    const image = await loading.catch(() => null);
    return image?.naturalWidth === toDots(width, dpi) && image.naturalHeight === toDots(height, dpi) ? image : null;
}

export class Editor {
    // The index of the selected element, or null for the paper.
    selection = null;
    // The renderer's picture, or null if it made none.
    picture = null;
    // "saved", "saving" or "failed".
    status = "saved";

    #onChange;
    #opened;
    #openedArchive;
    #history;
    #stored;
    #saving = null;

    static async open({ category, name }, onChange) {
        const archive = readLabel({ category, name });
        const label = await unpack(archive).catch(() => null);
        if (!label || !hasUsablePaper(paperOf(label))) throw new Error(t("The label cannot be read."));
        const editor = new Editor({ category, name }, label, archive, onChange);
        editor.picture = await pictureOf(label, storedPicture(editor.place));
        // A file that was copied into the library's folder by hand has no thumbnail.
        editor.picture ??= await pictureOf(label, probePicture(archive, category));
        return editor;
    }

    constructor(place, label, archive, onChange) {
        this.place = place;
        this.#opened = this.#stored = label;
        this.#openedArchive = archive;
        this.#history = new History({ label, selection: null, unfitted: false });
        this.#onChange = onChange;
    }

    get label() {
        return this.#history.current.label;
    }

    get paper() {
        return paperOf(this.label);
    }

    get elements() {
        return elementsOf(this.label);
    }

    get selected() {
        return this.selection === null ? null : this.elements[this.selection];
    }

    get canUndo() {
        return this.#history.canUndo;
    }

    get canRedo() {
        return this.#history.canRedo;
    }

    // Undoing everything gives back the very bytes that were opened.
    async archive(label = this.label) {
        return label === this.#opened ? this.#openedArchive : pack(label);
    }

    select(index) {
        this.selection = index;
        this.#onChange();
    }

    // Edits of the same `gesture` in a row are undone together. An edit that changes nothing is not one.
    commit(label, { selection = this.selection, gesture = null } = {}) {
        if (stringify(label.document) === stringify(this.label.document)) return this.select(selection);
        // A barcode whose content or modules changed is measured after the save, and its box made to fit.
        const element = elementsOf(label)[selection];
        const shapesBefore = this.#history.current.unfitted ? [] : this.elements.filter(hasNaturalSize).map(shapeOf);
        const unfitted = hasNaturalSize(element) && !shapesBefore.includes(shapeOf(element));
        this.#history.push({ label, selection, unfitted }, gesture);
        this.#changed(selection);
    }

    editSelected(edit, gesture) {
        this.commit(withElement(this.label, this.selection, edit(this.selected)), { gesture });
    }

    editPaper(edit, gesture) {
        this.commit(withPaper(this.label, edit(this.paper)), { gesture });
    }

    add(element, label = this.label) {
        this.commit(withElements(label, [...this.elements, element]), { selection: this.elements.length });
    }

    removeSelected() {
        const others = this.elements.filter((_, index) => index !== this.selection);
        this.commit(withElements(this.label, others), { selection: null });
    }

    // Moves the selected element to another place in the drawing order.
    reorder(to) {
        const elements = [...this.elements];
        elements.splice(to, 0, ...elements.splice(this.selection, 1));
        this.commit(withElements(this.label, elements), { selection: to });
    }

    undo() {
        const { selection } = this.#history.current;
        this.#history.undo();
        this.#changed(selection);
    }

    redo() {
        this.#history.redo();
        this.#changed(this.#history.current.selection);
    }

    // Saves what is not saved yet, and tells whether the file is up to date.
    async flush() {
        this.#saving ??= this.#save().finally(() => (this.#saving = null));
        await this.#saving;
        return this.status === "saved";
    }

    #changed(selection) {
        this.selection = selection !== null && selection < this.elements.length ? selection : null;
        this.status = "saving";
        this.flush();
        this.#onChange();
    }

    // Edits that are made while one is being saved are saved together afterwards.
    async #save() {
        try {
            while (this.#stored !== this.label || this.#history.current.unfitted) {
                await (this.#stored !== this.label ? this.#store(this.label) : this.#fitBarcode());
            }
            this.status = "saved";
        } catch (error) {
            this.status = "failed";
            showError(error);
        }
        this.#onChange();
    }

    async #store(label) {
        await saveLabel(this.place, await this.archive(label));
        this.#stored = label;
        this.picture = await pictureOf(label, storedPicture(this.place));
        this.#onChange();
    }

    async #fitBarcode() {
        const state = this.#history.current;
        const element = this.elements[state.selection];
        const modules = await measureSymbol(element, this.place.category);
        if (state !== this.#history.current) return;
        const fit = modules ? fitted(element, modules, this.paper.dpi) : element;
        const label = shapeOf(fit) === shapeOf(element) ? state.label : withElement(state.label, state.selection, fit);
        this.#history.amend({ ...state, label, unfitted: false });
    }
}
