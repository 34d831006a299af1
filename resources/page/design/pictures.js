// The renderer's pictures. It draws a label only when one is saved.

import { deleteLabel, freshPictureAddress, kProbeName, saveLabel } from "../native/library.js";
import { loadImage } from "../ui/files.js";

export const storedPicture = (place) => loadImage(freshPictureAddress(place));

let probing = Promise.resolve();

// Has an archive drawn without touching any label of the user's: it is saved aside, and deleted at once. Probes
// share that name, so they take turns.
export function probePicture(archive, category) {
    const place = { category, name: kProbeName };
    const drawing = probing.then(async () => {
        await saveLabel(place, archive);
        try {
            return await storedPicture(place);
        } finally {
            deleteLabel(place);
        }
    });
    probing = drawing.catch(() => {});
    return drawing;
}
