// Names of labels and categories, by the rules that the library applies to new names.

export const kMaxNameLength = 30;

const kForbidden = /[\\/:*?"<>|.\0-\x1f]/g;

export const hasForbiddenCharacter = (name) => name.search(kForbidden) >= 0;

// A valid name like the one wished for that is not taken: "Tag", "Tag 2", "Tag 3".
export function freeName(wish, taken) {
    const base = wish.replace(kForbidden, " ").trim() || "Label";
    for (let n = 1; ; n++) {
        const suffix = n === 1 ? "" : ` ${n}`;
        const shortened = base.slice(0, kMaxNameLength - suffix.length).replace(/[\ud800-\udbff]$/, "");
        if (!taken.includes(shortened + suffix)) return shortened + suffix;
    }
}
