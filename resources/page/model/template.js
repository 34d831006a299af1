// A template, filled as the renderer fills it: {0} is the element's own field, {"name"} another, {{ and }} are
// braces. Gives null where the renderer's format would fail.

const kSpace = /^[ \t\n\v\f\r]+|[ \t\n\v\f\r]+$/g;

function placeholderField(inside, ownField) {
    const name = inside.replace(kSpace, "");
    if (name === "0") return ownField;
    const quoted = name.length > 2 && name.startsWith('"') && name.indexOf('"', 1) === name.length - 1;
    return quoted ? name.slice(1, -1) : null;
}

// `fieldText(name)` is a field's text, or null when the record lacks it.
export function fillTemplate(format, ownField, fieldText) {
    let text = "";
    let rest = format;
    for (let brace = rest.search(/[{}]/); brace >= 0; brace = rest.search(/[{}]/)) {
        text += rest.slice(0, brace);
        rest = rest.slice(brace);
        const next = rest.slice(1).search(/[{}]/) + 1;
        if (next === 1 && rest[0] === rest[1]) {
            text += rest[0];
        } else {
            if (rest[0] !== "{" || next === 0 || rest[next] !== "}") return null;
            const field = placeholderField(rest.slice(1, next), ownField);
            if (field === null) return null;
            text += fieldText(field) ?? "";
        }
        rest = rest.slice(next + 1);
    }
    return text + rest;
}
