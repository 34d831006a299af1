#include "bench/floor.h"
#include "label/document.h"
#include "platform/json/json.h"
#include "tests/support/fonts.h"
#include "tests/support/sample_labels.h"

namespace {

// Binds and draws a sheet of side x side shipping labels. The figures are for one label.
void DrawShippingLabels(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Json::Value paper = test::ShippingLabel();
    paper["row"] = paper["column"] = side;
    Json::Value records;
    for (int i = 0; i < side * side; ++i) records.append(test::ShippingRecord(i));
    const std::string data = platform::StyledJson(records);

    vorlen::KDWContext label(&test::Fonts());
    label.LoadLabel(test::MakeLabelArchive(paper));
    for (auto _ : state) {
        if (!label.ComposeSheet(false, data, false)) state.SkipWithError("no sheet");
    }
    state.SetItemsProcessed(state.iterations() * side * side);
    if (state.threads() == 1) ReportFloors(state, side * side);
}
// Warmed up, because in a virtual machine the first touch of a large sheet's memory costs more than drawing
// it.
BENCHMARK(DrawShippingLabels)
    ->ArgName("side")
    ->Arg(1)
    ->Arg(10)
    ->MinWarmUpTime(1.5)
    ->MinTime(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DrawShippingLabels)->ArgName("side")->Arg(1)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace
