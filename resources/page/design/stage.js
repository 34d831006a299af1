// The label on its table: the renderer's picture, and the mouse's work over it.

import { boundsOf, elementAt, frameOf, handlePoint, moved, resized } from "../model/geometry.js";
import { snap } from "../model/snapping.js";
import { clamp, kUnitsPerInch } from "../model/units.js";
import { t } from "../texts/texts.js";
import { fill, h, patch, px, trackDrag } from "../ui/dom.js";
import { showNotice } from "../ui/toast.js";
import { cutOut, guides, outline, readout, selectionBox } from "./overlay.js";
import { heldToRanges } from "./properties/held.js";
import { ruler } from "./rulers.js";

// In pixels of the screen.
const kMargin = 48;
const kHitTolerance = 4;
const kSnapReach = 5;

// Zooms are in pixels per unit of length. At 100% a label is about its real size.
const kLifeSize = 96 / kUnitsPerInch;
const [kMinZoom, kMaxZoom] = [kLifeSize / 10, kLifeSize * 16];
const kZoomStep = 1.25;

export class Stage {
    #editor;
    #onZoom;
    // Null while the label is fitted to the window.
    #chosenZoom = null;
    // What is being dragged: { element, snapped, resizing }.
    #drag = null;
    #cutOut = null;
    #rulersKey = "";
    #rulers = h("div");
    #pictureHolder = h("div.picture");
    #overlay = h("div.overlay");
    #cutOutHolder = h("div");
    #hover = h("div.hover");
    #paper = h("div.paper", {}, this.#rulers, this.#pictureHolder, this.#cutOutHolder, this.#hover, this.#overlay);

    constructor(editor, { onZoom, onOpen }) {
        this.#editor = editor;
        this.#onZoom = onZoom;
        const table = h("div.table-top", { onmousedown: (press) => this.#press(press) }, this.#paper);
        this.node = h("div.stage", { ondblclick: onOpen, onmousemove: (event) => this.#point(event) }, table);
        this.node.addEventListener("wheel", (event) => this.#wheel(event), { passive: false });
    }

    get #zoom() {
        const { width, height } = this.#editor.paper;
        const room = (side) => side - 2 * kMargin;
        const fitting = Math.min(room(this.node.offsetWidth) / width, room(this.node.offsetHeight) / height);
        return clamp(this.#chosenZoom ?? fitting, kMinZoom, kMaxZoom);
    }

    get zoomPercent() {
        return Math.round((100 * this.#zoom) / kLifeSize);
    }

    // Zooms by a number of steps about the middle of the view, or with null fits the label to the window.
    zoomBy(steps) {
        const view = this.node;
        const middleX = (view.scrollLeft + view.clientWidth / 2) / view.scrollWidth;
        const middleY = (view.scrollTop + view.clientHeight / 2) / view.scrollHeight;
        this.#chosenZoom = steps === null ? null : this.#zoom * kZoomStep ** steps;
        this.#onZoom();
        const left = middleX * view.scrollWidth - view.clientWidth / 2;
        view.scrollTo(left, middleY * view.scrollHeight - view.clientHeight / 2);
    }

    update() {
        const { paper, picture, status } = this.#editor;
        const zoom = this.#zoom;
        this.node.classList.toggle("zoomed", this.#chosenZoom !== null);
        Object.assign(this.#paper.style, { width: px(paper.width * zoom), height: px(paper.height * zoom) });

        const rulersKey = [paper.width, paper.height, zoom].join();
        if (rulersKey !== this.#rulersKey) {
            fill(this.#rulers, ruler("top", paper.width, zoom), ruler("left", paper.height, zoom));
            this.#rulersKey = rulersKey;
        }
        if (!picture || this.#pictureHolder.firstChild !== picture) {
            fill(this.#pictureHolder, picture ?? h("p", {}, t("There is no picture of this label.")));
        }
        // Once a printer's dot is large enough to see, it is shown sharp.
        this.#pictureHolder.classList.toggle("dots", (zoom * kUnitsPerInch) / paper.dpi >= 3);
        if (!this.#drag && status !== "saving") this.#cutOut = null;
        this.#drawOverlay();
    }

    #drawOverlay() {
        const { elements, selected } = this.#editor;
        const [zoom, drag] = [this.#zoom, this.#drag];
        const current = drag?.element ?? selected;
        fill(this.#cutOutHolder, frameOf(current) && this.#cutOut?.(current, zoom));
        patch(this.#hover);
        patch(
            this.#overlay,
            elements.map((element) => outline(element, zoom)),
            selectionBox(current, zoom, (press, side) => this.#pressHandle(press, side)),
            drag && [guides(drag.snapped, zoom), readout(current, zoom, drag.resizing)],
        );
    }

    // What a click there would select, and what a drag would take: the selected element if it lies over the other.
    #under({ clientX, clientY }) {
        const { elements, selected, selection } = this.#editor;
        const [{ left, top }, zoom] = [this.#paper.getBoundingClientRect(), this.#zoom];
        const point = { x: (clientX - left) / zoom, y: (clientY - top) / zoom };
        const clicked = elementAt(elements, point, kHitTolerance / zoom);
        const covered = selection > clicked && elementAt([selected], point, kHitTolerance / zoom) !== null;
        return { clicked, grabbed: covered ? selection : clicked };
    }

    #point(event) {
        if (this.#drag) return;
        const element = this.#editor.elements[this.#under(event).grabbed];
        patch(this.#hover, outline(element, this.#zoom));
        this.node.classList.toggle("over-element", element !== undefined);
    }

    #wheel(event) {
        if (!event.ctrlKey) return;
        event.preventDefault();
        this.zoomBy(-Math.sign(event.deltaY) / 2);
    }

    #press(press) {
        if (press.button !== 0) return;
        // A number that is being typed belongs to the element that is still selected.
        document.activeElement?.blur();
        this.#cutOut = null;
        const { clicked, grabbed } = this.#under(press);
        this.#editor.select(grabbed);
        const { selected, picture, paper } = this.#editor;
        if (!selected) return;
        if (clicked !== grabbed) trackDrag(press, () => {}, (dragged) => dragged || this.#editor.select(clicked));
        this.#track(press, boundsOf(frameOf(selected)), false, (element, dx, dy) => {
            this.#cutOut ??= picture && cutOut(selected, picture, paper);
            return { element: moved(element, dx, dy) };
        });
    }

    #pressHandle(press, side) {
        if (press.button !== 0) return;
        press.stopPropagation();
        document.activeElement?.blur();
        this.#cutOut = null;
        const editor = this.#editor;
        const handle = { ...handlePoint(frameOf(editor.selected), side), width: 0, height: 0 };
        this.#track(press, handle, true, (element, dx, dy) => {
            let notice = null;
            const hold = (grown) => {
                const held = heldToRanges(element, grown, editor);
                notice ??= held.notice;
                return held.element;
            };
            return { element: resized(element, side, dx, dy, editor.paper.dpi, hold), notice };
        });
    }

    // Shows `change` while the mouse is down, and makes it one edit at the release. Ctrl or Alt turns snapping off.
    // `change` gives { element, notice }: what to say at the release, if anything.
    #track(press, bounds, resizing, change) {
        const editor = this.#editor;
        const { selection, paper } = editor;
        const others = editor.elements.filter((_, index) => index !== selection).map(frameOf);
        const targets = [{ x: 0, y: 0, width: paper.width, height: paper.height }];
        targets.push(...others.filter(Boolean).map(boundsOf));

        const onMove = ({ dx, dy, event, stop }) => {
            if (editor.selection !== selection) return stop();
            const zoom = this.#zoom;
            const reach = event.ctrlKey || event.altKey ? 0 : kSnapReach / zoom;
            const snapped = snap(bounds, dx / zoom, dy / zoom, targets, reach);
            this.#drag = { ...change(editor.selected, snapped.dx, snapped.dy), snapped, resizing };
            this.#drawOverlay();
        };
        trackDrag(press, onMove, () => {
            const drag = this.#drag;
            this.#drag = null;
            if (drag && editor.selection === selection) {
                editor.editSelected(() => drag.element);
                if (drag.notice) showNotice(drag.notice);
            } else if (drag) this.update();
        });
    }
}
