// How long a user waits for an edit of the shipping label: from a key in a text's field until the renderer's
// new picture has been painted, in the real program, on a screen without a graphics card.
#include <benchmark/benchmark.h>

#include "tests/e2e/harness/designer.h"

namespace {

// A task that is queued from an animation frame runs once that frame has been painted.
constexpr char kTimeNextKey[] = R"(
    const next = (listen) => new Promise(listen);
    window.seconds = (async () => {
        await next((go) => addEventListener('keydown', go, {once: true, capture: true}));
        const start = performance.now();
        await next((go) => new MutationObserver(go).observe(document.querySelector('.picture'), {childList: true}));
        await next(requestAnimationFrame);
        await next((go) => setTimeout(go));
        return (performance.now() - start) / 1000;
    })();)";

void EditToPicture(benchmark::State& state) {
    test::Program program(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const test::Designer user(program);
    program.Start();
    user.StartFrom("Shipping label");
    program.Screen().Click(user.OnPaper(30, 46, 100));
    user.Click(test::Designer::Field("text"));

    double worst = 0;
    for (auto _ : state) {
        program.Run(kTimeNextKey);
        program.Screen().Key("x");
        const double seconds = program.Evaluate("seconds").asDouble();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK(EditToPicture)
    ->Args({1366, 768})
    ->Args({1920, 1080})
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
