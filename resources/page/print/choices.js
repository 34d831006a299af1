// The print view's choices that outlive the program.

import { recall, remember } from "../ui/preferences.js";

// Off until chosen: a blank address that printed the design's own would send the parcel to the template's.
export const fillsBlanks = () => recall("printDefault") === "true";
export const chooseFillsBlanks = (fill) => remember("printDefault", fill);
