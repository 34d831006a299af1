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

// A function to await often in long work: it gives way once a slice is over, the first after `firstMs`.
export function slices(firstMs = kSliceMs) {
    let start = performance.now() + firstMs - kSliceMs;
    return async () => {
        if (performance.now() - start < kSliceMs) return;
        await giveWay();
        start = performance.now();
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
