// The inputs of the library's dialogs. Each is { node, read }, and `read` throws what is wrong with the value.

import { kPaperLimits, kResolutions } from "../model/label.js";
import { hasForbiddenCharacter, kMaxNameLength } from "../model/names.js";
import { fromMm } from "../model/units.js";
import { t } from "../texts/texts.js";
import { h } from "../ui/dom.js";
import { dropdown, field, withUnit } from "../ui/widgets.js";

export function nameInput(value) {
    const input = h("input", { value, maxLength: kMaxNameLength, spellcheck: false });
    const read = (taken) => {
        const name = input.value.trim();
        if (name === "") throw new Error(t("Enter a name."));
        if (hasForbiddenCharacter(name)) {
            throw new Error(t("A name cannot contain {characters}", { characters: '\\ / : * ? " < > | .' }));
        }
        if (taken.includes(name)) throw new Error(t("That name is taken."));
        return name;
    };
    return { node: field(t("Name"), input), read };
}

// A long name is cut short in the closed list, and is whole on hover.
export function categoryInput(names, value) {
    const entitle = () => (select.title = select.value);
    const select = dropdown(names, value, { onchange: entitle });
    entitle();
    return { node: field(t("Category"), select), read: () => select.value };
}

export function paperInput() {
    const { min, max } = kPaperLimits;
    const length = (value) => h("input", { value, inputMode: "decimal" });
    const [width, height, dpi] = [length(60), length(40), dropdown(kResolutions.map(String))];
    const readLength = (input) => {
        const mm = Number(input.value.replace(",", "."));
        if (!(mm >= min && mm <= max)) throw new Error(t("A side measures {min} to {max} mm.", kPaperLimits));
        return fromMm(mm);
    };
    const node = h(
        "div.side-by-side",
        {},
        field(t("Width"), withUnit(width, "mm")),
        field(t("Height"), withUnit(height, "mm")),
        field(t("Resolution (dpi)"), dpi),
    );
    return { node, read: () => ({ width: readLength(width), height: readLength(height), dpi: Number(dpi.value) }) };
}
