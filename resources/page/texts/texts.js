// The page's texts are written in English where they are used, and looked up for Chinese.

import { requiredDigits, symbologyOf } from "../model/symbologies.js";
import { recall, remember } from "../ui/preferences.js";
import { kChinese } from "./chinese.js";
import { kProgramMessages } from "./program_messages.js";

// The program gives every page the language "zh-CN", whoever the user is. The browser's own messages do follow the
// desktop's language, so one of those is looked at: Han characters without kana are Chinese.
function desktopSpeaksChinese() {
    const message = Object.assign(document.createElement("input"), { required: true }).validationMessage;
    return /\p{Script=Han}/u.test(message) && !/\p{Script=Hiragana}/u.test(message);
}

let chinese = recall("language")?.startsWith("zh") ?? desktopSpeaksChinese();

export const language = () => (chinese ? "zh-CN" : "en");

export function switchLanguage() {
    chinese = !chinese;
    remember("language", language());
}

// Fills in "{name}" from `values`. An English text may be "singular|plural", chosen by `values.n`.
export function t(text, values = {}) {
    const forms = text.split("|");
    const form = chinese && Object.hasOwn(kChinese, text) ? kChinese[text] : forms.at(values.n === 1 ? 0 : -1);
    return form.replace(/\{([a-z]+)\}/g, (whole, name) => values[name] ?? whole);
}

// "3, 7 and 12", or with "disjunction" "3, 7 or 12", as the language writes a list.
export const listed = (items, type = "conjunction") =>
    new Intl.ListFormat(chinese ? "zh-CN" : "en-GB", { type }).format(items);

// The system labels that come with the program have Chinese names too; any other keeps its own.
export const systemName = (name) => (chinese && Object.hasOwn(kChinese, name) ? kChinese[name] : name);

// The program answers in Chinese, and with no text at all when a label does not load.
export function describeError({ code, message }) {
    if (code === undefined) return message;
    const text = (chinese ? message : (kProgramMessages.get(message) ?? message)) || t("The label cannot be read.");
    return t("{text} (code {code})", { text, code });
}

// What a barcode element's text has to be like.
export function describeSymbology(element) {
    const [n, { hint }] = [requiredDigits(element), symbologyOf(element)];
    const rule = n ? t("Exactly {n} digits.", { n }) : t(hint ?? "This symbology is not known.");
    return `${element.codeType}: ${rule}`;
}
