import { App } from "./app.js";
import { loadFontFamilies } from "./native/desktop.js";
import base from "./styles/base.css";
import controls from "./styles/controls.css";
import design from "./styles/design.css";
import library from "./styles/library.css";
import overlays from "./styles/overlays.css";
import print from "./styles/print.css";
import properties from "./styles/properties.css";
import stage from "./styles/stage.css";
import titleBar from "./styles/title_bar.css";
import { h } from "./ui/dom.js";
import { showError } from "./ui/toast.js";

// The program serves one page and one script, so the style sheets travel in the script.
document.head.append(h("style", {}, base, controls, overlays, titleBar, library, design, stage, properties, print));

// Every refusal by the program is thrown, and ends here unless a dialog has shown it.
window.addEventListener("error", (event) => showError(event.error ?? event));
window.addEventListener("unhandledrejection", (event) => showError(event.reason));

// The browser would replace the page with a dropped file.
for (const type of ["dragover", "drop"]) window.addEventListener(type, (event) => event.preventDefault());

new App().start();
loadFontFamilies();
