#include "bench/floor.h"
#include "label/document.h"
#include "platform/json/json.h"
#include "tests/support/fonts.h"
#include "tests/support/label_archive.h"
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

// A sheet of side x side labels, each with three elements that print one picture in black and white at two
// levels. The figures are for one label.
void DrawPicturesInBlackAndWhite(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    std::vector<platform::Pixel> photograph;
    for (int i = 0; i < 800 * 600; ++i) photograph.push_back(0xFF000000 | (i * 2654435761u >> 8 & 0xFFFFFF));
    const std::string image = R"({"type": 6, "x": 0, "y": 0, "width": 800, "height": 600, "src": 1,
                                  "singleColor": true, "threshValue": )";
    Json::Value paper =
        test::MakePaper(800, 600, 2540, "[" + image + "100}," + image + "150}," + image + "100}]");
    paper["row"] = paper["column"] = side;
    Json::Value records;
    for (int i = 0; i < side * side; ++i) records.append(Json::objectValue);
    const std::string data = platform::StyledJson(records);

    vorlen::KDWContext label(&test::Fonts());
    label.LoadLabel(test::MakeLabelArchive(paper, {test::MakePng(800, photograph)}));
    for (auto _ : state) {
        if (!label.ComposeSheet(false, data, false)) state.SkipWithError("no sheet");
    }
    state.SetItemsProcessed(state.iterations() * side * side);
    ReportFloors(state, side * side);
}
BENCHMARK(DrawPicturesInBlackAndWhite)
    ->ArgName("side")
    ->Arg(1)
    ->Arg(4)
    ->MinTime(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
