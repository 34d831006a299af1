// Long work on the page's thread stops every few milliseconds for what waits, such as a key, which must be shown
// within a frame (about 17 ms).

const kSliceMs = 4;
// A hidden page paints no frames.
const kLatestMs = 100;

// A message that the page sends itself lets whatever waits go first, and comes back sooner than a timer, which is
// held back to 4 ms once timers nest.
export const giveWay = () =>
    new Promise((resolve) => {
        const { port1, port2 } = new MessageChannel();
        port1.onmessage = () => {
            port1.close();
            resolve();
        };
        port2.postMessage(null);
    });

// Once the user has pressed a key or the pointer, the frame that shows what it did comes before more long work.
let userFrame = null;
let showUserFrame = () => {};
const userFramePainted = afterPaint(() => {
    userFrame = null;
    showUserFrame();
});
const awaitUserFrame = () => {
    userFrame ??= new Promise((painted) => (showUserFrame = painted));
    userFramePainted();
};
for (const type of ["keydown", "input", "pointerdown"]) addEventListener(type, awaitUserFrame, true);

// A function to await often in long work: it gives way once a slice is over, and then waits for a frame that the
// user awaits. A slice is cut short for that frame, but for a first one given `firstMs`.
export function slices(firstMs = kSliceMs) {
    let [start, length] = [performance.now(), firstMs];
    return async () => {
        const cut = userFrame !== null && length === kSliceMs;
        if (performance.now() - start < length && !cut) return;
        await giveWay();
        while (userFrame) await userFrame;
        [start, length] = [performance.now(), kSliceMs];
    };
}

// Runs `work` once the next frame has been painted, however often it is asked for meanwhile, and before the page
// goes. The timers of a request that has run are spent: a later request waits for a frame of its own.
export function afterPaint(work) {
    let pending = null;
    const run = (request) => {
        if (request !== pending) return;
        pending = null;
        removeEventListener("pagehide", hide);
        work();
    };
    const hide = () => run(pending);
    return () => {
        if (pending) return;
        const request = (pending = {});
        requestAnimationFrame(() => setTimeout(() => run(request)));
        setTimeout(() => run(request), kLatestMs);
        addEventListener("pagehide", hide);
    };
}
