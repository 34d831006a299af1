import { frameOf, moved } from "../model/geometry.js";
import { Type } from "../model/types.js";
import { t } from "../texts/texts.js";
import { h } from "../ui/dom.js";
import { icon } from "../ui/icons.js";
import { embedPicture } from "./gallery.js";
import { kKinds, newElement } from "./kinds.js";

const kStagger = 200;

// In the middle of the paper, but not exactly over an element that is there already.
function placed(element, { paper, elements }) {
    const { width, height } = frameOf(element);
    const middle = (room) => Math.max(0, Math.round(room / 200) * 100);
    let [x, y] = [middle(paper.width - width), middle(paper.height - height)];
    const frames = elements.map(frameOf);
    while (frames.some((frame) => frame?.x === x && frame.y === y)) [x, y] = [x + kStagger, y + kStagger];
    return moved(element, x, y);
}

async function add(editor, kind) {
    const picture = kind.type === Type.picture ? await embedPicture(editor) : undefined;
    if (picture !== null) editor.add(placed(newElement(kind, editor.paper, picture), editor), picture?.label);
}

export function toolbox(editor) {
    const tool = (kind) => {
        const properties = { type: "button", "data-tool": kind.glyph, onclick: () => add(editor, kind) };
        return h("button.tool", properties, icon(kind.glyph), t(kind.label));
    };
    return h("div.toolbox", {}, kKinds.filter(({ make }) => make).map(tool));
}
