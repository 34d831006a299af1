// The rows to print, as a table that can be typed and pasted into.

import { columnsOf } from "../model/fields.js";
import { groupRows, isBlank } from "../model/sheets.js";
import { canEncode } from "../model/symbologies.js";
import { clamp } from "../model/units.js";
import { describeSymbology, t } from "../texts/texts.js";
import { fill, h, px } from "../ui/dom.js";
import { afterPaint } from "../ui/slices.js";
import { button, iconButton } from "../ui/widgets.js";

// A spreadsheet may bring many thousands of rows.
const kRowsPerPage = 100;
// Room for the caret after the last character of an unfolded cell, so that it does not wrap.
const kSlack = 2;

// The barcode that the renderer would silently leave out for this value, if any.
export const refusingBarcode = (field, text) => text && field?.barcodes.find((code) => !canEncode(code, text));

export class DataTable {
    #rows;
    #schema;
    #onChange;
    #columns = [];
    #page = 0;
    #showSamples = false;
    // The cell where typing in a row began, to which Enter goes back in the next.
    #began = { index: -1, column: 0 };
    #head = h("tr");
    #body = h("tbody");
    #footer = h("footer");
    // The cell that shows its whole text over its neighbours, where the pointer was last seen, and whether a
    // mouse button went down in the table and is still down.
    #unfolded = null;
    #pointer = null;
    #pressed = false;
    // What a typed key changes beyond its cell comes after the frame that shows it.
    #typed = afterPaint(() => this.#changed());

    // `rows` is changed in place. `onChange` is given the labels, and whether the rows were pasted or replaced.
    constructor(rows, schema, onChange) {
        this.#rows = rows;
        this.#schema = schema;
        this.#onChange = onChange;
        const table = h("table", {}, h("thead", {}, this.#head), this.#body);
        const follow = ({ buttons, clientX: x, clientY: y }) => {
            if (buttons !== 0) return;
            this.#pointer = { x, y };
            this.#passClicks();
        };
        const forget = () => (this.#pointer = null);
        const press = () => {
            this.#pressed = true;
            const release = () => {
                this.#pressed = false;
                this.#makeRoom();
            };
            addEventListener("mouseup", release, { once: true, capture: true });
        };
        const scroller = h("div.scroller", { onscroll: () => this.#passClicks() }, table);
        const events = { onmousemove: follow, onmouseleave: forget, onmousedown: press };
        this.node = h("div.data-table", events, scroller, this.#footer);
    }

    // A click goes to the cell that the table's own layout has under the pointer, not to an unfolded neighbour
    // that covers it. Elsewhere, over its own cell or what lies under it alone, the unfolded cell takes it. A drag
    // that began in it keeps it.
    #passClicks() {
        if (!this.#unfolded || !this.#pointer) return;
        const { cell, input } = this.#unfolded;
        input.style.pointerEvents = "none";
        const under = document.elementFromPoint(this.#pointer.x, this.#pointer.y)?.closest("td.text");
        input.style.pointerEvents = under && under !== cell && this.#body.contains(under) ? "none" : "";
    }

    // Empty cells show the design's own text where that is what they would print.
    showSamples(show) {
        this.#showSamples = show;
        this.#render();
    }

    replaceRows(rows) {
        this.#rows.length = 0;
        for (const row of rows) this.#rows.push(row);
        this.#page = 0;
        this.#render(0, true);
    }

    focus(index, column) {
        const page = Math.floor(index / kRowsPerPage);
        if (page !== this.#page || !this.#body.rows[index % kRowsPerPage]) this.#render(page);
        const input = this.#body.rows[index % kRowsPerPage].querySelectorAll("textarea")[column];
        input?.focus();
        input?.select();
    }

    // `pasted` when the rows came in at once.
    #render(page = this.#page, pasted = false) {
        // The rows go, with any cell that was unfolded, and no blur says so.
        this.#unfolded = null;
        this.#makeRoom();
        if (this.#rows.length === 0) this.#rows.push(new Map());
        const pages = Math.ceil(this.#rows.length / kRowsPerPage);
        this.#page = clamp(page, 0, pages - 1);
        // Imported rows may have more columns, which a script can read.
        this.#columns = [...new Set([...columnsOf(this.#schema), ...this.#rows[0].keys()])];

        const first = this.#page * kRowsPerPage;
        const shown = this.#rows.slice(first, first + kRowsPerPage);
        fill(this.#head, h("th.number"), ...this.#columns.map((name) => h("th", {}, name)), h("th.remove"));
        fill(this.#body, ...shown.map((row, i) => this.#line(row, first + i)));
        const onclick = () => this.#add();
        const add = button({ id: "add-row", glyph: "plus", label: t("Add a row"), look: "quiet", onclick });
        fill(this.#footer, add, pages > 1 && this.#pager(first + 1, first + shown.length, pages));
        this.#changed(pasted);
    }

    #pager(first, last, pages) {
        const turn = (glyph, label, page) => {
            const node = iconButton({ id: glyph, glyph, label, onclick: () => this.#render(page) });
            return Object.assign(node, { disabled: page < 0 || page >= pages });
        };
        const place = t("{first}–{last} of {n}", { first, last, n: this.#rows.length });
        const back = turn("back", t("Previous"), this.#page - 1);
        return h("div.pager", {}, back, place, turn("forward", t("Next"), this.#page + 1));
    }

    #line(row, index) {
        const onclick = () => {
            this.#rows.splice(index, 1);
            this.#render();
        };
        const remove = iconButton({ id: "remove-row", glyph: "close", label: t("Delete"), onclick });
        remove.tabIndex = -1;
        const cells = this.#columns.map((_, column) => this.#cell(row, index, column));
        return h("tr", {}, h("td.number", {}, index + 1), cells, h("td.remove", {}, remove));
    }

    // A cell is as wide as its text, or its sample, would have it. A text that is cut short is whole in the title;
    // it shows an ellipsis, and with the keyboard in it, the cell unfolds over its neighbours to show it all.
    #cell(row, index, column) {
        const name = this.#columns[column];
        const field = this.#schema.fields.find((each) => each.name === name);
        // The face holds the text, or the sample that an empty cell may show, on one line.
        const shows = () => input.value !== "" || input.closest(".shows-samples") !== null;
        const isCut = () => shows() && face.scrollWidth > face.clientWidth;
        const entitle = () => {
            const barcode = refusingBarcode(field, input.value);
            const cut = cell.classList.contains("unfolded") || isCut();
            input.title = barcode ? describeSymbology(barcode) : cut ? face.textContent : "";
        };
        // As wide as the text, up to the right edge of the table's view; there a text that is wider still wraps.
        const unfold = () => {
            if (!isCut()) return;
            const [whole, own] = [face.scrollWidth, input.offsetWidth];
            const view = input.closest(".scroller");
            const size = () => {
                const right = view.getBoundingClientRect().left + view.clientLeft + view.clientWidth;
                const room = right - input.getBoundingClientRect().left;
                input.style.width = px(Math.max(own, Math.min(whole + kSlack, room)));
                input.style.height = "";
                input.style.height = px(input.scrollHeight);
            };
            cell.style.height = px(cell.offsetHeight);
            input.wrap = "soft";
            cell.classList.add("unfolded");
            this.#unfolded = { cell, input };
            // The room that showing it whole takes may bring a vertical bar, which narrows the view.
            for (let pass = 0, width = null; pass < 2 && width !== view.clientWidth; pass++) {
                width = view.clientWidth;
                size();
                this.#makeRoom();
            }
            this.#passClicks();
        };
        const fold = () => {
            if (this.#unfolded?.input === input) this.#unfolded = null;
            cell.classList.remove("unfolded");
            input.wrap = "off";
            input.style.width = input.style.height = cell.style.height = input.style.pointerEvents = "";
            this.#makeRoom();
        };
        const check = () => {
            input.classList.toggle("invalid", Boolean(refusingBarcode(field, input.value)));
            input.rows = input.value.split("\n").length;
            face.textContent = input.value || input.placeholder;
            face.classList.toggle("sample", input.value === "");
            cell.dataset.fit = input.value || input.placeholder;
            entitle();
        };
        const input = h("textarea", {
            "data-column": name,
            value: row.get(name) ?? "",
            placeholder: field?.sample.replace(/\n[^]*/, "…"),
            wrap: "off",
            cols: 1,
            spellcheck: false,
            onmouseenter: entitle,
            onkeydown: (event) => this.#key(event, index, column),
            onfocus: () => {
                this.#began = { index, column };
                entitle();
                unfold();
            },
            onblur: fold,
            onpaste: (event) => this.#paste(event, index, column),
            oninput: () => {
                row.set(name, input.value);
                fold();
                check();
                unfold();
                this.#typed();
            },
        });
        const face = h("span.face", { "aria-hidden": "true" });
        const cell = h("td.text", {}, input, face);
        check();
        return cell;
    }

    // An unfolded cell of the last rows may reach below the table and under its scroll bar: the table grows by
    // what it lacks, and the view scrolls until the cell is whole in sight. The room goes with the cell, but not
    // before a press that took the keyboard from it is let go, so that what it pressed stays under the pointer.
    #makeRoom() {
        const table = this.#body.parentElement;
        if (!this.#unfolded) {
            if (!this.#pressed) table.style.paddingBottom = "";
            return;
        }
        const { input } = this.#unfolded;
        const view = table.parentElement;
        table.style.paddingBottom = "";
        const below = input.getBoundingClientRect().bottom - table.getBoundingClientRect().bottom;
        table.style.paddingBottom = below > 0 ? px(Math.ceil(below)) : "";
        const bottom = view.getBoundingClientRect().top + view.clientTop + view.clientHeight;
        const hidden = input.getBoundingClientRect().bottom - bottom;
        if (hidden > 0) view.scrollTop += Math.ceil(hidden);
    }

    #add(column = 0) {
        this.#rows.push(new Map());
        this.focus(this.#rows.length - 1, column);
        this.#changed();
    }

    // As in a spreadsheet, and Tab and Enter add a row after the last. Neither leaves the table, or typing would go
    // to the settings beside it; Escape does. Shift+Enter breaks the line in the cell.
    #key(event, index, column) {
        if (event.isComposing) return;
        if (event.key === "Escape") {
            this.#footer.querySelector("[data-action=add-row]").focus();
            return;
        }
        const destination = this.#destination(event, index, column);
        if (!destination) return;
        event.preventDefault();
        const [row, to] = destination;
        const began = this.#began;
        const adds = row === this.#rows.length && event.key !== "ArrowDown" && !isBlank(this.#rows[index]);
        if (this.#rows[row]) this.focus(row, to);
        else if (adds) this.#add(to);
        if (event.code === "Tab" && row === index) this.#began = began;
    }

    // As [row, column]. Tab goes on from a row's end to the next row's start, and Enter to where typing began.
    #destination({ key, code, shiftKey, target }, index, column) {
        // WebKit gives Shift+Tab no name.
        if (code === "Tab") key = "Tab";
        const last = this.#columns.length - 1;
        if (key === "Tab" && shiftKey) return column > 0 ? [index, column - 1] : [index - 1, last];
        if (key === "Tab") return column < last ? [index, column + 1] : [index + 1, 0];
        if (shiftKey) return null;
        if (key === "Enter") return [index + 1, this.#began.index === index ? this.#began.column : column];
        const arrow = target.rows === 1 && { ArrowUp: -1, ArrowDown: 1 }[key];
        return arrow ? [index + arrow, column] : null;
    }

    // Cells copied from a spreadsheet spread over the table.
    #paste(event, index, column) {
        const text = event.clipboardData.getData("text/plain").replace(/\r?\n$/, "");
        if (!/[\t\n]/.test(text)) return;
        event.preventDefault();
        text.split(/\r?\n/).forEach((line, i) => {
            const row = (this.#rows[index + i] ??= new Map());
            const cells = line.split("\t").slice(0, this.#columns.length - column);
            cells.forEach((cell, j) => row.set(this.#columns[column + j], cell));
        });
        this.#render(this.#page, true);
        this.focus(index, column);
    }

    // Samples are shown in the one row of a table without data, which prints the design as it stands, and when
    // they are chosen, in the rows that start a label.
    #changed(pasted = false) {
        const labels = groupRows(this.#rows, this.#schema);
        const starts = labels.length > 0 ? labels.map(({ first }) => first) : [1];
        const sampled = new Set(labels.length === 0 || this.#showSamples ? starts : []);
        [...this.#body.rows].forEach((line, i) => {
            line.classList.toggle("shows-samples", sampled.has(this.#page * kRowsPerPage + i + 1));
        });
        this.#onChange(labels, pasted);
    }
}
