#include "bench/floor.h"
#include "label/document.h"
#include "label/printing/placement.h"
#include "platform/json/json.h"
#include "platform/printing/halftone.h"
#include "tests/support/fonts.h"
#include "tests/support/print_server.h"
#include "tests/support/sample_labels.h"

namespace {

// Loads, binds and draws the shipping label, and turns it into a thermal printer's dots.
void ArchiveToRasterPage(benchmark::State& state) {
    Json::Value paper = test::ShippingLabel();
    paper["rotate"] = static_cast<int>(state.range(0));
    const platform::Bytes archive = test::MakeLabelArchive(paper);
    const std::string data = platform::StyledJson(test::ShippingRecord());
    const PathLib::PathFontMap& fonts = test::Fonts();

    for (auto _ : state) {
        vorlen::KDWContext label(&fonts);
        label.LoadLabel(archive);
        const platform::Bitmap sheet = label.ComposeSheet(false, data, false).value();
        const platform::Page page = {
            sheet, vorlen::PlaceSheet({sheet.Width(), sheet.Height()}, label.m_paper.Rotation())};
        benchmark::DoNotOptimize(
            platform::Halftone(page, vorlen::MakePrinterPaper(label.m_paper)->dots).value());
    }
    ReportFloors(state);
}
BENCHMARK(ArchiveToRasterPage)
    ->ArgName("rotate")
    ->Arg(0)
    ->Arg(90)
    ->Arg(180)
    ->Arg(270)
    ->Unit(benchmark::kMillisecond);

// The halftone alone: the shipping label's sheet, drawn once, turned into a thermal printer's dots.
void HalftoneShippingLabel(benchmark::State& state) {
    Json::Value paper = test::ShippingLabel();
    paper["rotate"] = static_cast<int>(state.range(0));
    vorlen::KDWContext label(&test::Fonts());
    label.LoadLabel(test::MakeLabelArchive(paper));
    const platform::Bitmap sheet =
        label.ComposeSheet(false, platform::StyledJson(test::ShippingRecord()), false).value();
    const platform::Page page = {
        sheet, vorlen::PlaceSheet({sheet.Width(), sheet.Height()}, label.m_paper.Rotation())};
    const platform::Size area = vorlen::MakePrinterPaper(label.m_paper)->dots;

    for (auto _ : state) benchmark::DoNotOptimize(platform::Halftone(page, area).value());
    ReportFloors(state);
}
BENCHMARK(HalftoneShippingLabel)
    ->ArgName("rotate")
    ->Arg(0)
    ->Arg(90)
    ->Arg(180)
    ->Arg(270)
    ->Unit(benchmark::kMillisecond);

// The same until the spooler has taken the job, while its driver works on the earlier ones.
void ArchiveToSpooler(benchmark::State& state) {
    const test::PrintServer server;
    const platform::Bytes archive = test::MakeLabelArchive(test::ShippingLabel());
    const std::string data = platform::StyledJson(test::ShippingRecord());
    const PathLib::PathFontMap& fonts = test::Fonts();

    for (auto _ : state) {
        vorlen::KDWContext label(&fonts);
        label.LoadLabel(archive);
        if (label.Print(false, data, 1, u"zpl", false, false) != 0) state.SkipWithError("not printed");
    }
    ReportFloors(state);
}
BENCHMARK(ArchiveToSpooler)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
