// The label library on disk. A place is { category, name }.

import { call, requestQueue } from "./bridge.js";

// A label of this name lives for a moment, to be drawn. No name that a user gives has a full stop.
export const kProbeName = "~probe.tmp";

// Saves and imports share one answer, and so one queue.
const enqueue = requestQueue();
const store = (how, place, base64) => enqueue((answer) => call(how, place.category, place.name, base64, answer));

export const saveLabel = (place, base64) => store("QZD_SaveLabel", place, base64);
export const importLabel = (place, base64) => store("QZD_ImportLabel", place, base64);

function list(how) {
    return call(how).map(({ name: category, labels }) => ({
        name: category,
        labels: labels.filter(({ name }) => name !== kProbeName).map((label) => ({ ...label, category })),
        hasProbe: labels.some(({ name }) => name === kProbeName),
    }));
}

export const listUserLabels = () => list("QZD_GetUserLabels");
export const listSystemLabels = () => list("QZD_GetSysLabels");

export const readLabel = ({ category, name }) => call("QZD_GetUserLabelFile", category, name);
export const deleteLabel = ({ category, name }) => call("QZD_DeleteLabel", category, name);
export const renameLabel = ({ category, name }, newName) => call("QZD_RenameLabel", category, name, newName);
export const moveLabel = ({ category, name }, newCategory) => call("QZD_MoveLabel", category, name, newCategory);
export const copyLabel = (from, to) => call("QZD_CopyLabel", from.category, from.name, to.category, to.name);
export const copySystemLabel = (from, to) => call("QZD_CopySysLabel", from.category, from.name, to.category, to.name);

export const newCategory = (name) => call("QZD_NewClass", name);
export const renameCategory = (name, newName) => call("QZD_RenameClass", name, newName);

export function deleteCategory({ name, hasProbe }) {
    // One that a killed program left behind would make the category count as not empty.
    if (hasProbe) deleteLabel({ category: name, name: kProbeName });
    call("QZD_DeleteClass", name);
}

let pictureCount = 0;

// The library's own addresses change once a second, which is too seldom while editing.
export function freshPictureAddress({ category, name }) {
    const path = [category, name].map(encodeURIComponent).join("/");
    return `https://thumb/user/${path}?time=${Date.now()}-${++pictureCount}`;
}
