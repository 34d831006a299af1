import { listSystemLabels, listUserLabels } from "../native/library.js";
import { t } from "../texts/texts.js";
import { fill, h } from "../ui/dom.js";
import { icon } from "../ui/icons.js";
import { menuButton, openMenu } from "../ui/menu.js";
import { button, emptyState } from "../ui/widgets.js";
import { LibraryActions } from "./actions.js";
import { labelCard, templateCard } from "./cards.js";

// A library may hold thousands of labels, each with a picture at printer resolution.
const kCardsAtOnce = 60;

const labelsIn = (categories) => categories.flatMap(({ labels }) => labels);

function sidebar(app, categories, actions) {
    const entry = (category, glyph, name, count) => {
        const onclick = () => {
            app.category = category;
            app.show("library");
        };
        // A name too long for the sidebar ends in an ellipsis, and is whole on hover.
        const content = [icon(glyph), h("span.name", { title: name }, name), h("span.count", {}, count)];
        return h("button.list-item", { type: "button", "aria-current": app.category === category, onclick }, content);
    };
    const categoryEntry = (category) => {
        const showMenu = (event) =>
            openMenu(event, [
                { id: "rename", glyph: "edit", label: t("Rename"), onclick: () => actions.renameCategory(category) },
                { id: "delete", glyph: "trash", label: t("Delete"), onclick: () => actions.deleteCategory(category) },
            ]);
        return h(
            "div.category",
            { "data-category": category.name, oncontextmenu: showMenu },
            entry(category.name, "folder", category.name, category.labels.length),
            menuButton(showMenu),
        );
    };
    const add = { id: "new-category", glyph: "plus", label: t("New category"), onclick: () => actions.newCategory() };
    return h(
        "aside.sidebar",
        {},
        entry(null, "library", t("All labels"), labelsIn(categories).length),
        h("h4", {}, t("Categories")),
        categories.map(categoryEntry),
        button({ ...add, look: "quiet" }),
    );
}

function cardList(labels, makeCard) {
    const cards = h("div.cards");
    const showMore = () => {
        cards.append(...labels.slice(cards.children.length, cards.children.length + kCardsAtOnce).map(makeCard));
        more.hidden = cards.children.length === labels.length;
    };
    const more = button({ id: "show-more", label: t("Show more"), onclick: showMore });
    showMore();
    return [cards, more];
}

export function libraryView(app) {
    const categories = listUserLabels();
    const templates = labelsIn(listSystemLabels());
    if (!categories.some(({ name }) => name === app.category)) app.category = null;
    const actions = new LibraryActions(app, categories);
    const labels = labelsIn(categories.filter(({ name }) => app.category === null || name === app.category));

    const shelves = h("div.shelves");
    const showLabels = (query) => {
        const found = labels.filter(({ name }) => name.toLowerCase().includes(query.toLowerCase()));
        const own = cardList(found, (label) => labelCard(label, app, actions, categories.length > 1));
        const none = query
            ? emptyState("search", t("Nothing found"), t("No label here has that in its name."))
            : emptyState("tag", t("No labels yet"), t("Pick a template, or start a new label from a blank sheet."));
        const starters = query === "" && templates.length > 0 && [
            h("h2", {}, t("Start from a template")),
            cardList(templates, (template) => templateCard(template, actions)),
        ];
        const yours = [h("h2", {}, t("Your labels")), found.length > 0 ? own : none];
        fill(shelves, found.length > 0 ? [yours, starters] : [starters, yours]);
    };
    showLabels("");

    const heading = app.category ?? t("All labels");
    const search = h("input", { placeholder: t("Search"), oninput: () => showLabels(search.value.trim()) });
    const header = h(
        "header.view-header",
        {},
        h("h1", { title: heading }, heading),
        h("label.search", {}, icon("search"), search),
        button({ id: "import", glyph: "import", label: t("Import"), onclick: () => actions.import() }),
        button({ id: "new", glyph: "plus", label: t("New label"), look: "primary", onclick: () => actions.newLabel() }),
    );
    return { node: h("div.library", {}, sidebar(app, categories, actions), h("section", {}, header, shelves)) };
}
