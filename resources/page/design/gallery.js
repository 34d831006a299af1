// The gallery of pictures that the program keeps for all labels.

import { withPicture } from "../model/label.js";
import { toDots } from "../model/units.js";
import { deletePicture, listPictures, uploadPicture } from "../native/desktop.js";
import { t } from "../texts/texts.js";
import { askToDelete, openDialog } from "../ui/dialog.js";
import { fill, h } from "../ui/dom.js";
import { base64Of, bytesOf, chooseFiles, drawnOnCanvas, loadImage, readDataAddress } from "../ui/files.js";
import { button, emptyState, iconButton } from "../ui/widgets.js";

// Resolves to the chosen picture's address, or to null.
function choosePicture() {
    return new Promise((resolve) => {
        const finish = (address) => {
            close();
            resolve(address);
        };
        const body = h("div.gallery");
        const tile = ({ name, address }) => {
            const text = t("Labels that use it keep their own copy.");
            const onclick = () => askToDelete(t("Delete this picture?"), text, () => show(deletePicture(name)));
            const picture = h("img", { src: address, alt: "", draggable: false });
            const face = h("button.tile-face", { type: "button", onclick: () => finish(address) }, picture);
            return h("div.tile", {}, face, iconButton({ id: "delete", glyph: "trash", label: t("Delete"), onclick }));
        };
        const show = (pictures) => {
            const none = emptyState("picture", t("No pictures yet"), t("Add a logo or a symbol: PNG, JPEG or BMP."));
            fill(body, pictures.length > 0 ? pictures.map(tile) : none);
        };
        const upload = () =>
            chooseFiles("image/png,image/jpeg,image/bmp", async (files) => {
                for (const file of files) show(uploadPicture(await readDataAddress(file)));
            });

        show(listPictures());
        const onCancel = () => finish(null);
        const buttons = [
            button({ id: "cancel", label: t("Cancel"), onclick: onCancel }),
            button({ id: "upload", glyph: "plus", label: t("Add pictures"), look: "primary", onclick: upload }),
        ];
        const close = openDialog({ title: t("Choose a picture"), body, buttons, wide: true, onCancel });
    });
}

// Lets the user choose a picture, and gives { label, number, width, height }: the editor's label with a copy of the
// picture in it, under that number. Null when nothing was chosen.
export async function embedPicture(editor) {
    const address = await choosePicture();
    if (!address) return null;
    const image = await loadImage(address).catch(() => Promise.reject(new Error(t("The picture cannot be read."))));

    // More dots than the label has would only slow every save.
    const { paper } = editor;
    const limit = toDots(Math.max(paper.width, paper.height), paper.dpi);
    const scale = Math.min(1, limit / Math.max(image.naturalWidth, image.naturalHeight));
    const [width, height] = [image.naturalWidth, image.naturalHeight].map((side) => Math.ceil(side * scale));
    const png = drawnOnCanvas(image, width, height).toDataURL("image/png");
    return { ...withPicture(editor.label, bytesOf(base64Of(png))), width, height };
}
