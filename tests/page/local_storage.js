// The page's storage, for the modules that keep choices in it. Imported before them.

const stored = new Map([["tessaly.language", "en"]]);

globalThis.localStorage = {
    getItem: (key) => stored.get(key) ?? null,
    setItem: (key, value) => stored.set(key, String(value)),
};
