// JSON that survives an edit. The renderer tells 10 from 10.0, which JSON.parse and JSON.stringify do not.

// A number kept as it was written: one with a fraction or an exponent, or an integer too long for a double.
export class Verbatim {
    constructor(text) {
        this.text = text;
    }

    valueOf() {
        return Number(this.text);
    }
}

// The renderer's reader allows comments and raw control characters in strings, so this one does too.
const kGap = /(?:\s+|\/\/.*|\/\*[^]*?\*\/)*/y;
const kToken = /"[^"\\]*(?:\\[^][^"\\]*)*"|-?\d+(?:\.\d*)?(?:[eE][+-]?\d+)?|true|false|null|[{}[\]:,]/y;

function tokenize(text) {
    const tokens = [];
    for (let position = 0; ; position = kToken.lastIndex) {
        kGap.lastIndex = position;
        kGap.exec(text);
        if (kGap.lastIndex === text.length) return tokens;
        kToken.lastIndex = kGap.lastIndex;
        const match = kToken.exec(text);
        if (!match) throw new SyntaxError(`Unexpected character at ${kGap.lastIndex}`);
        tokens.push(match[0]);
    }
}

function readScalar(token) {
    if (!/^[-\d]/.test(token)) {
        return JSON.parse(token.replace(/[\0-\x1f]/g, (control) => JSON.stringify(control).slice(1, -1)));
    }
    const number = Number(token);
    return Number.isSafeInteger(number) && String(number) === token ? number : new Verbatim(token);
}

export function parse(text) {
    const tokens = tokenize(text);
    let next = 0;
    const accept = (token) => tokens[next] === token && ++next;
    const fail = () => {
        throw new SyntaxError(`Unexpected ${tokens[next] ?? "end"}`);
    };

    function readList(close, readItem) {
        const items = [];
        while (!accept(close)) {
            items.push(readItem());
            if (!accept(",") && tokens[next] !== close) fail();
        }
        return items;
    }

    function readMember() {
        const key = readValue();
        return typeof key === "string" && accept(":") ? [key, readValue()] : fail();
    }

    function readValue() {
        if (accept("[")) return readList("]", readValue);
        if (accept("{")) return Object.fromEntries(readList("}", readMember));
        return next < tokens.length ? readScalar(tokens[next++]) : fail();
    }

    const value = readValue();
    return next === tokens.length ? value : fail();
}

export function isObject(value) {
    return typeof value === "object" && value !== null && Object.getPrototypeOf(value) === Object.prototype;
}

// Members whose value is undefined are left out, which is how an edit removes a key.
export function stringify(value) {
    if (value instanceof Verbatim) return value.text;
    if (Array.isArray(value)) return `[${value.map(stringify).join(",")}]`;
    if (!isObject(value)) return JSON.stringify(value);
    const members = Object.entries(value).filter(([, member]) => member !== undefined);
    return `{${members.map(([key, member]) => `${JSON.stringify(key)}:${stringify(member)}`).join(",")}}`;
}

// The items of an array that a label holds as JSON text (a grid's columns, GS1 items); none if it is no array.
export function parseList(text) {
    try {
        const list = parse(text);
        return Array.isArray(list) ? list : [];
    } catch {
        return [];
    }
}
