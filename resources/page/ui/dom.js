// All markup is built here, from nodes. Names and data only ever become text nodes and attribute values.

const isPresent = (child) => child !== null && child !== undefined && child !== false;

export function fill(node, ...children) {
    node.replaceChildren(...children.flat(Infinity).filter(isPresent));
    return node;
}

// Like `fill`, but a child that looks the same as its successor stays, with its handlers, and is not painted again.
// Without a graphics card, painting is most of what an edit costs.
export function patch(node, ...children) {
    const old = [...node.childNodes];
    const wanted = [...fill(document.createDocumentFragment(), children).childNodes];
    wanted.forEach((child, i) => {
        if (!old[i]) node.append(child);
        else if (!old[i].isEqualNode(child)) old[i].replaceWith(child);
    });
    for (const surplus of old.slice(wanted.length)) surplus.remove();
}

// h("button.primary", { onclick }, "Print"). Names with a hyphen are attributes, the others properties.
export function h(selector, properties, ...children) {
    const [tag, ...classes] = selector.split(".");
    const node = fill(document.createElement(tag), children);
    node.classList.add(...classes);
    for (const [name, value] of Object.entries(properties ?? {})) {
        if (value === undefined) continue;
        if (name === "style") Object.assign(node.style, value);
        else if (name.includes("-")) node.setAttribute(name, value);
        else node[name] = value;
    }
    return node;
}

export function svg(tag, attributes, ...children) {
    const node = document.createElementNS("http://www.w3.org/2000/svg", tag);
    for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
    return fill(node, children);
}

export const px = (length) => `${length}px`;

export const isTyping = () => document.activeElement?.matches("input:not([type=checkbox]), textarea, select") ?? false;

// Follows the mouse from a press to its release, wherever it goes. `onMove` starts once it has really moved.
export function trackDrag(press, onMove, onRelease = () => {}) {
    const kSlack = 3;
    const tracking = new AbortController();
    let dragging = false;
    const stop = () => {
        tracking.abort();
        onRelease(dragging);
    };
    const move = (event) => {
        // The release is never seen when the window manager has taken the mouse.
        if (event.buttons === 0) return stop();
        const [dx, dy] = [event.clientX - press.clientX, event.clientY - press.clientY];
        dragging ||= Math.hypot(dx, dy) > kSlack;
        if (dragging) onMove({ dx, dy, event, stop });
    };
    window.addEventListener("mousemove", move, { signal: tracking.signal });
    window.addEventListener("mouseup", stop, { signal: tracking.signal });
}
