// The renderer's pictures. It draws a label only when one is saved.

import { deleteLabel, freshPictureAddress, kProbeName, saveLabel } from "../native/library.js";
import { fetchImage, loadImage } from "../ui/files.js";

export const storedPicture = (place) => loadImage(freshPictureAddress(place));

let probing = Promise.resolve();

// Has an archive drawn without touching any label of the user's: it is saved aside, and deleted once its
// picture is here. Probes share that name, so they take turns; the next is drawn while this one is decoded.
export function probePicture(archive, category) {
    const place = { category, name: kProbeName };
    const fetched = probing.then(async () => {
        await saveLabel(place, archive);
        try {
            return await fetchImage(freshPictureAddress(place));
        } finally {
            deleteLabel(place);
        }
    });
    probing = fetched.catch(() => {});
    return fetched.then(async (image) => {
        await image.decode();
        return image;
    });
}
