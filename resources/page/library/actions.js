// What can be done in the library. Each action asks what it needs to know, does it, and shows the outcome.

import { pack, unpack } from "../model/archive.js";
import { newLabel } from "../model/label.js";
import { freeName } from "../model/names.js";
import * as library from "../native/library.js";
import { forgetRows, moveRows } from "../print/kept_rows.js";
import { systemName, t } from "../texts/texts.js";
import { ask, askToDelete } from "../ui/dialog.js";
import { base64Of, chooseFiles, download, readDataAddress } from "../ui/files.js";
import { showError, showNews } from "../ui/toast.js";
import { categoryInput, nameInput, paperInput } from "./forms.js";

const kExtension = ".kdwx";

export class LibraryActions {
    #app;
    #categories;

    // `categories` is the user's library as it was listed for the view.
    constructor(app, categories) {
        this.#app = app;
        this.#categories = categories;
    }

    async newLabel() {
        const paper = paperInput();
        const create = async (place) => library.importLabel(place, await pack(newLabel(paper.read())));
        const place = await this.#askPlace(t("New label"), t("Create"), t("Untitled"), create, paper.node);
        if (place) await this.#app.open(place);
    }

    async startFrom(template) {
        const create = (place) => library.copySystemLabel(template, place);
        const place = await this.#askPlace(t("Start from a template"), t("Create"), systemName(template.name), create);
        if (place) await this.#app.open(place);
    }

    async copy(label) {
        const create = (place) => library.copyLabel(label, place);
        if (await this.#askPlace(t("Copy label"), t("Copy"), label.name, create, null, label.category)) this.#refresh();
    }

    rename(label) {
        const rename = (name) => {
            library.renameLabel(label, name);
            moveRows(label, { category: label.category, name });
        };
        return this.#askNewName(t("Rename label"), label.name, this.#labelNames(label.category), rename);
    }

    async move(label) {
        const category = categoryInput(this.#categoryNames().filter((name) => name !== label.category));
        const action = () => {
            if (this.#labelNames(category.read()).includes(label.name)) throw new Error(t("That name is taken."));
            library.moveLabel(label, category.read());
            moveRows(label, { category: category.read(), name: label.name });
        };
        await ask({ title: t("Move label"), body: category.node, confirm: t("Move"), action });
        this.#refresh();
    }

    async delete(label) {
        const text = t("“{name}” will be deleted for good.", label);
        const remove = () => {
            library.deleteLabel(label);
            forgetRows(label);
        };
        await askToDelete(t("Delete this label?"), text, remove);
        this.#refresh();
    }

    export(label) {
        download(label.name + kExtension, library.readLabel(label));
    }

    import() {
        chooseFiles(kExtension, async (files) => {
            const category = this.#ensure(this.#homeCategory());
            const taken = this.#labelNames(category);
            let count = 0;
            for (const file of files) {
                const name = freeName(file.name.replace(/\.kdwx$/i, ""), taken);
                taken.push(name);
                await importFile(file, { category, name }).then(() => count++, showError);
            }
            if (count > 0) showNews(t("{n} label imported|{n} labels imported", { n: count }));
            if (this.#app.page === "library") this.#refresh();
        });
    }

    async newCategory() {
        const name = nameInput("");
        const action = () => {
            this.#app.category = this.#ensure(name.read(this.#categoryNames()));
        };
        await ask({ title: t("New category"), body: name.node, confirm: t("Create"), action });
        this.#refresh();
    }

    renameCategory(category) {
        return this.#askNewName(t("Rename category"), category.name, this.#categoryNames(), (name) => {
            library.renameCategory(category.name, name);
            for (const label of category.labels) moveRows(label, { category: name, name: label.name });
            if (this.#app.category === category.name) this.#app.category = name;
        });
    }

    async deleteCategory(category) {
        const text = t("“{name}” will be deleted for good.", category);
        await askToDelete(t("Delete this category?"), text, () => library.deleteCategory(category));
        this.#refresh();
    }

    #refresh() {
        this.#app.show("library");
    }

    #categoryNames() {
        return this.#categories.map(({ name }) => name);
    }

    #labelNames(category) {
        return this.#categories.find(({ name }) => name === category)?.labels.map(({ name }) => name) ?? [];
    }

    // Where new labels go. On the first run it does not exist yet.
    #homeCategory() {
        return this.#app.category ?? this.#categories[0]?.name ?? t("My labels");
    }

    #ensure(category) {
        if (!this.#categoryNames().includes(category)) {
            library.newCategory(category);
            this.#categories.push({ name: category, labels: [] });
        }
        return category;
    }

    // Asks for a name and a category, and gives the place once `create` has put a label there.
    #askPlace(title, confirm, wish, create, extra = null, home = this.#homeCategory()) {
        const name = nameInput(freeName(wish, this.#labelNames(home)));
        const category = categoryInput(this.#categories.length > 0 ? this.#categoryNames() : [home], home);
        const action = async () => {
            const place = { name: name.read(this.#labelNames(category.read())), category: category.read() };
            this.#ensure(place.category);
            await create(place);
            // Rows kept for a label of that name that was deleted outside the program are not this one's.
            forgetRows(place);
            return place;
        };
        return ask({ title, body: [name.node, category.node, extra], confirm, action });
    }

    async #askNewName(title, oldName, siblings, rename) {
        const input = nameInput(oldName);
        const action = () => {
            const name = input.read(siblings.filter((sibling) => sibling !== oldName));
            if (name !== oldName) rename(name);
        };
        await ask({ title, body: input.node, confirm: t("Rename"), action });
        this.#refresh();
    }
}

// The library would store any bytes as a label, so they are looked at first.
async function importFile(file, place) {
    const base64 = base64Of(await readDataAddress(file));
    await unpack(base64).catch(() => Promise.reject(new Error(t("“{name}” is not a label file.", file))));
    await library.importLabel(place, base64);
    forgetRows(place);
}
