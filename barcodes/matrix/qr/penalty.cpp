#include "barcodes/matrix/qr/penalty.h"

#include <cstdlib>
#include <utility>

namespace BarcodeLib::qr {
namespace {

// Each rule looks at a whole row of starting points at once, through a view: view(n) is the row of
// the modules that lie n steps further on. Outside the symbol, no bit is set.
auto Rightwards(const Modules& modules, int y) {
    return [&row = modules[y]](int n) { return n >= 0 ? row >> n : row << -n; };
}

auto Downwards(const Modules& modules, int y) {
    return
        [&modules, y](int n) { return y + n >= 0 && y + n < std::ssize(modules) ? modules[y + n] : Row(); };
}

int Count(const Row& row) {
    return row.any() ? static_cast<int>(row.count()) : 0;
}

// A run of five or more costs its length less 2: 1 for each five in a row, and 2 for its start.
int RunPenalty(auto colour) {
    const Row fives = colour(0) & colour(1) & colour(2) & colour(3) & colour(4);
    return Count(fives) + 2 * Count(fives & ~colour(-1));
}

// A finder's cross-section between light modules, with four of them on at least one side.
int FalseFinderPenalty(auto dark) {
    const Row crossSections =
        dark(0) & dark(2) & dark(3) & dark(4) & dark(6) & ~(dark(-1) | dark(1) | dark(5) | dark(7));
    if (crossSections.none()) return 0;
    const Row hemmedIn = (dark(-2) | dark(-3) | dark(-4)) & (dark(8) | dark(9) | dark(10));
    return 40 * Count(crossSections & ~hemmedIn);
}

int BlockPenalty(auto colourDownwards) {
    const Row twoHigh = colourDownwards(0) & colourDownwards(1);
    return 3 * Count(twoHigh & twoHigh >> 1);
}

int Score(const Modules& dark) {
    const int side = static_cast<int>(dark.size());
    Modules light(side, FullRow(side));
    int lightCount = 0;
    for (int y = 0; y < side; ++y) lightCount += Count(light[y] ^= dark[y]);

    int penalty = 10 * (std::abs(50 - 100 * lightCount / (side * side)) / 5);
    for (int y = 0; y < side; ++y) {
        for (const Modules* colour : {&dark, &std::as_const(light)}) {
            penalty += RunPenalty(Rightwards(*colour, y)) + RunPenalty(Downwards(*colour, y)) +
                       BlockPenalty(Downwards(*colour, y));
        }
        penalty += FalseFinderPenalty(Rightwards(dark, y)) + FalseFinderPenalty(Downwards(dark, y));
    }
    return penalty;
}

// Counting set bits is much of the work, and x86-64 processors from before 2008 lack the instruction for it.
// So the score is built twice, with everything it calls, and the processor is asked which one it can run. (A
// resolver that the loader runs would crash under the thread sanitizer.)
__attribute__((target("popcnt"), flatten)) int ScoreWithPopcount(const Modules& dark) {
    return Score(dark);
}

__attribute__((flatten)) int ScoreWithoutPopcount(const Modules& dark) {
    return Score(dark);
}

}  // namespace

int Penalty(const Modules& dark) {
    static const bool hasPopcount = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("popcnt") != 0;
    }();
    return hasPopcount ? ScoreWithPopcount(dark) : ScoreWithoutPopcount(dark);
}

}  // namespace BarcodeLib::qr
