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
const awaitUserFrame = () => {
    if (userFrame) return;
    const frame = new Promise((painted) => {
        requestAnimationFrame(() => setTimeout(painted));
        setTimeout(painted, kLatestMs);
    });
    userFrame = frame;
    frame.then(() => {
        if (userFrame === frame) userFrame = null;
    });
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
// goes.
export function afterPaint(work) {
    let pending = false;
    const run = () => {
        if (!pending) return;
        pending = false;
        removeEventListener("pagehide", run);
        work();
    };
    return () => {
        if (pending) return;
        pending = true;
        requestAnimationFrame(() => setTimeout(run));
        setTimeout(run, kLatestMs);
        addEventListener("pagehide", run);
    };
}
