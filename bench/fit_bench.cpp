// How long the print view takes to warn of the texts that their boxes would cut, and how it answers keys
// meanwhile, in the real program: distinct Chinese addresses pasted into the shipping label's data table,
// until the warning names the cut rows; and keys typed into a cell through the X server while that check
// runs. With $TESSALY_BUILD, it measures the program of another build folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/harness/designer.h"

namespace {

// The characters of the tests' long address, each three bytes.
constexpr char kCharacters[] =
    "广东省深圳市南山区粤海街道科技园南区高新南一道飞亚达科技大厦十八楼一八零一室收件人张伟先生电话一二三四";
constexpr int kDistinct = (sizeof kCharacters - 1) / 3;

// Addresses of 40 to 56 characters, which the box holds up to 48, each drawn afresh so that no paste finds a
// text judged before. Which rows are cut turns with `turn`, so that each paste's warning differs from the
// last.
std::string Addresses(int rows, int turn) {
    static std::uint32_t draw = 1;
    std::string cells;
    for (int row = 0; row < rows; ++row) {
        cells += "\t";
        for (int i = 0; i < 40 + (row + turn) % 17; ++i) {
            draw = draw * 1103515245 + 12345;
            cells.append(kCharacters + 3 * ((draw >> 16) % kDistinct), 3);
        }
        cells += "\n";
    }
    return cells;
}

// Pastes window.cells into the table as a spreadsheet's copy would; window.warned gives the seconds until the
// warning has changed and been painted. Meanwhile it counts the longest that the page's thread was held after
// the paste's own task, as the longest gap between messages that it posts itself. For each key, those typed
// before the warning and those after it, it gives the clock's time when the page took it, which is the
// event's time, and when the frame that shows its character had been painted.
constexpr char kPasteAndWatch[] = R"(
    window.keys = [];
    window.idleKeys = [];
    window.held = 0;
    window.warned = (async () => {
        const next = (listen) => new Promise(listen);
        const notice = () => document.querySelector('.print .notice:not([hidden])')?.textContent ?? '';
        const before = notice();
        let done = false;
        const beat = new MessageChannel();
        let last = 0;
        beat.port1.onmessage = () => {
            const now = performance.now();
            held = Math.max(held, now - last);
            last = now;
            if (!done) beat.port2.postMessage(0);
        };
        removeEventListener('keydown', window.onKey ?? (() => {}), true);
        window.onKey = async (event) => {
            const [taken, during] = [event.timeStamp, !done];
            // The key's character is typed within its own task, so the next frame shows it. Asked for here, that
            // frame's painting is told before what the page's handlers have left for after it.
            const typed = next((go) => event.target.addEventListener('input', go, {once: true}));
            await next(requestAnimationFrame);
            await next((go) => setTimeout(go));
            await typed;
            (during ? keys : idleKeys).push([taken, performance.now()].map((ms) => performance.timeOrigin + ms));
        };
        addEventListener('keydown', onKey, true);
        const cells = new DataTransfer();
        cells.setData('text/plain', window.cells);
        const start = performance.now();
        document.querySelector('.data-table textarea').dispatchEvent(
            new ClipboardEvent('paste', {clipboardData: cells, bubbles: true, cancelable: true}));
        // The paste's own task and the frame that shows the table are the table's, not the check's.
        await next(requestAnimationFrame);
        await next((go) => setTimeout(go));
        window.pasted = true;
        last = performance.now();
        if (window.watchThread) beat.port2.postMessage(0);
        while (notice() === before) await next(requestAnimationFrame);
        done = true;
        return (performance.now() - start) / 1000;
    })();
    window.pasted = false;
    window.hasWarned = false;
    warned.then(() => (hasWarned = true));)";

struct Print {
    Print() {
        program.Start();
        user.StartFrom("Shipping label");
        user.Click(test::Designer::Action("to-print"));
        // The first recipient's cell, which no check judges, has the keyboard.
        user.Click(".data-table textarea");
        // Each character alone is judged once, and the first probe starts the renderer's fonts.
        Paste(std::string("\t") + kCharacters + "\n");
        program.Evaluate("warned");
    }
    void Paste(const std::string& cells) {
        program.Run("window.cells = " + test::Quoted(cells));
        program.Run(kPasteAndWatch);
    }

    test::Program program;
    test::Designer user{program};
};

void PasteToWarning(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Print print;
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        state.PauseTiming();
        const std::string cells = Addresses(rows, turn);
        state.ResumeTiming();
        print.Paste(cells);
        state.SetIterationTime(print.program.Evaluate("warned").asDouble());
    }
}
BENCHMARK(PasteToWarning)
    ->ArgName("rows")
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Keys a few frames apart, into the recipient's cell, from the frame that shows 10,000 pasted rows until the
// warning names those cut; then a few more.
void KeysWhileChecking(benchmark::State& state) {
    constexpr int kRows = 10000;
    Print print;
    int turn = 0;
    std::vector<double> keys;
    std::vector<double> idle;
    std::vector<double> waited;  // Until the page took the key.
    std::vector<double> inPage;  // From then until it was shown, while they are checked.
    double held = 0;
    for (auto _ : state) {
        ++turn;
        print.program.Run("window.watchThread = true");
        print.Paste(Addresses(kRows, turn));
        print.program.WaitFor("pasted");
        std::vector<double> sent;
        const auto type = [&] {
            sent.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch())
                    .count());
            // A character and its removal, so that the cell stays as short as a name.
            print.program.Screen().Key(sent.size() % 2 == 1 ? "x" : "BackSpace");
        };
        while (!print.program.Evaluate("hasWarned").asBool()) {
            type();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // With $TESSALY_PICTURES, what the table shows meanwhile.
            if (turn == 1 && sent.size() == 7) print.program.KeepScreenshot("typing_while_checking");
        }
        state.SetIterationTime(print.program.Evaluate("warned").asDouble());
        // A few more, once the check is over.
        for (int i = 0; i < 3; ++i) {
            type();
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        }
        // The keys arrive in the order typed.
        std::size_t key = 0;
        for (const char* which : {"keys", "idleKeys"}) {
            for (const Json::Value& times : print.program.Evaluate(which)) {
                const double shown = times[1].asDouble() - sent.at(key++);
                (which == std::string("keys") ? keys : idle).push_back(shown);
                waited.push_back(times[0].asDouble() - sent.at(key - 1));
                if (which == std::string("keys")) inPage.push_back(times[1].asDouble() - times[0].asDouble());
            }
        }
        held = std::max(held, print.program.Evaluate("held").asDouble());
    }
    std::ranges::sort(keys);
    state.counters["keys"] = static_cast<double>(keys.size());
    state.counters["key_median_ms"] = keys.empty() ? 0 : keys[keys.size() / 2];
    state.counters["key_worst_ms"] = keys.empty() ? 0 : keys.back();
    state.counters["held_ms"] = held;
    std::ranges::sort(idle);
    state.counters["idle_key_median_ms"] = idle.empty() ? 0 : idle[idle.size() / 2];
    std::ranges::sort(waited);
    state.counters["key_taken_median_ms"] = waited.empty() ? 0 : waited[waited.size() / 2];
    state.counters["key_taken_worst_ms"] = waited.empty() ? 0 : waited.back();
    std::ranges::sort(inPage);
    state.counters["key_in_page_median_ms"] = inPage.empty() ? 0 : inPage[inPage.size() / 2];
}
BENCHMARK(KeysWhileChecking)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
