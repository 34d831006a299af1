// The window, the colour dialog, the fonts and the picture gallery.

import { call } from "./bridge.js";

// "minimize", "maximize", "restore", "move" or "close".
export const windowCommand = (command) => call("QZD_SysCommand", command);

// `onChosen` is not called when the dialog is cancelled.
export const pickColor = (css, onChosen) => call("QZD_ColorPicker", "color", css, (_, chosen) => onChosen(chosen));

const kBuiltInFont = 1;

// The families that the renderer can draw, its default first. Other fonts are offered too, but would not print.
export const fontFamilies = [];

export function loadFontFamilies() {
    call("QZD_GetFontData", (code, family) => {
        if (code === kBuiltInFont) fontFamilies.push(family);
    });
}

const toPictures = (listing) => listing.map(({ FName, FUrl }) => ({ name: FName, address: FUrl }));

// Each of these gives the gallery as it then is.
export const listPictures = () => toPictures(call("QZD_GetUserImages"));
export const uploadPicture = (dataAddress) => toPictures(call("QZD_UploadImage", dataAddress));
export const deletePicture = (name) => toPictures(call("QZD_DeleteImage", name));
