// The commands of the design view, for its toolbar and the keyboard alike.

import { frameOf, moved } from "../model/geometry.js";
import { isTyping } from "../ui/dom.js";

const kDuplicateOffset = 200;
const kNudge = { small: 10, large: 100 };
const kArrows = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };

// `keys` lists the shortcuts, the one to show first. Those marked `whileTyping` also work inside a field.
export function commandsOf(editor, stage) {
    const hasSelection = () => editor.selection !== null;
    return {
        undo: {
            label: "Undo",
            keys: ["Ctrl+Z"],
            whileTyping: true,
            enabled: () => editor.canUndo,
            run: () => editor.undo(),
        },
        redo: {
            label: "Redo",
            keys: ["Ctrl+Y", "Ctrl+Shift+Z"],
            whileTyping: true,
            enabled: () => editor.canRedo,
            run: () => editor.redo(),
        },
        copy: {
            label: "Duplicate",
            keys: ["Ctrl+D"],
            enabled: () => frameOf(editor.selected) !== null,
            run: () => editor.add(moved(editor.selected, kDuplicateOffset, kDuplicateOffset)),
        },
        raise: {
            label: "Bring forward",
            keys: ["Ctrl+]"],
            enabled: () => hasSelection() && editor.selection < editor.elements.length - 1,
            run: () => editor.reorder(editor.selection + 1),
        },
        lower: {
            label: "Send backward",
            keys: ["Ctrl+["],
            enabled: () => editor.selection > 0,
            run: () => editor.reorder(editor.selection - 1),
        },
        trash: {
            label: "Delete",
            keys: ["Delete", "Backspace"],
            enabled: hasSelection,
            run: () => editor.removeSelected(),
        },
        minus: { label: "Zoom out", keys: ["Ctrl+-"], run: () => stage.zoomBy(-1) },
        plus: { label: "Zoom in", keys: ["Ctrl+=", "Ctrl+Shift++", "Ctrl++"], run: () => stage.zoomBy(1) },
        fit: { label: "Fit to window", keys: ["Ctrl+0"], run: () => stage.zoomBy(null) },
    };
}

export const isEnabled = (command) => command.enabled?.() ?? true;

export function shortcutOf({ ctrlKey, shiftKey, key }) {
    return `${ctrlKey ? "Ctrl+" : ""}${shiftKey ? "Shift+" : ""}${key.length === 1 ? key.toUpperCase() : key}`;
}

export function handleKey(event, editor, commands) {
    const command = Object.values(commands).find(({ keys }) => keys.includes(shortcutOf(event)));
    if (command && (command.whileTyping || !isTyping())) {
        event.preventDefault();
        if (isEnabled(command)) command.run();
    } else if (event.key === "Escape") {
        if (isTyping()) document.activeElement.blur();
        else editor.select(null);
    } else if (event.key in kArrows && !isTyping() && frameOf(editor.selected)) {
        event.preventDefault();
        const [dx, dy] = kArrows[event.key].map((sign) => sign * (event.shiftKey ? kNudge.large : kNudge.small));
        editor.editSelected((element) => moved(element, dx, dy), `nudge ${editor.selection}`);
    }
}
