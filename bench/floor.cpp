#include "bench/floor.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace {

constexpr int kWidth = 799;
constexpr int kHeight = 1199;
constexpr int kSamples = 1001;

double MeasureFloor() {
    auto source = platform::Bitmap::Create(kWidth, kHeight).value();
    const auto target = platform::Bitmap::Create(kWidth, kHeight).value();
    const platform::Surface from = source.MakeSurface();
    const platform::Surface to = target.MakeSurface();
    const platform::Context context(cairo_create(to.get()));
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(context.get(), from.get(), 0, 0);

    std::vector<double> samples(kSamples);
    for (double& seconds : samples) {
        const auto start = std::chrono::steady_clock::now();
        source.Fill(platform::kWhite);
        cairo_paint(context.get());
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(samples);
    return samples[kSamples / 2];
}

}  // namespace

double FloorSeconds() {
    static const double seconds = MeasureFloor();
    return seconds;
}

namespace {

// A report's floors count one item each, and an iteration may hold many: so each report names its floor.
[[maybe_unused]] const bool kFloorReported =
    (benchmark::AddCustomContext("floor_ms", std::to_string(FloorSeconds() * 1e3)), true);

}  // namespace

void ReportFloors(benchmark::State& state, double itemsPerIteration) {
    // An inverted rate is the time divided by the value. The console puts an "s" after it all the same.
    using benchmark::Counter;
    state.counters["floors"] =
        Counter(FloorSeconds() * itemsPerIteration, Counter::kIsIterationInvariantRate | Counter::kInvert);
}
