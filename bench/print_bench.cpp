#include <ctime>
#include <thread>

#include "bench/floor.h"
#include "label/document.h"
#include "label/printing/placement.h"
#include "platform/json/json.h"
#include "platform/printing/halftone.h"
#include "platform/printing/printer.h"
#include "tests/support/fonts.h"
#include "tests/support/print_server.h"
#include "tests/support/sample_labels.h"

namespace {

// Until the second in which the queue was set up is over, its driver description is fetched for each job.
void AfterTheQueuesFirstSecond() {
    for (const std::time_t set = std::time(nullptr); std::time(nullptr) <= set;)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

platform::Bytes ShippingLabelTurnedBy(int rotation) {
    Json::Value paper = test::ShippingLabel();
    paper["rotate"] = rotation;
    return test::MakeLabelArchive(paper);
}

// The shipping label drawn once onto its sheet, and the sheet laid on the thermal printer's paper.
struct DrawnShippingLabel {
    explicit DrawnShippingLabel(int rotation) : loaded(label.LoadLabel(ShippingLabelTurnedBy(rotation))) {}

    vorlen::KDWContext label{&test::Fonts()};
    const int loaded;  // before the members below, which draw it
    const platform::Bitmap sheet =
        label.ComposeSheet(false, platform::StyledJson(test::ShippingRecord()), false).value();
    const platform::Page page = {
        sheet, vorlen::PlaceSheet({sheet.Width(), sheet.Height()}, label.m_paper.Rotation())};
    const platform::CustomPaper paper = vorlen::MakePrinterPaper(label.m_paper).value();
};

// Loads, binds and draws the shipping label, and turns it into a thermal printer's dots.
void ArchiveToRasterPage(benchmark::State& state) {
    const platform::Bytes archive = ShippingLabelTurnedBy(static_cast<int>(state.range(0)));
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
// Repeated, since what a turn costs is read from the ratio of two of these.
BENCHMARK(ArchiveToRasterPage)
    ->ArgName("rotate")
    ->Arg(0)
    ->Arg(90)
    ->Arg(180)
    ->Arg(270)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The halftone alone: the shipping label's sheet, drawn once, turned into a thermal printer's dots.
void HalftoneShippingLabel(benchmark::State& state) {
    const DrawnShippingLabel drawn(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(platform::Halftone(drawn.page, drawn.paper.dots).value());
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
    AfterTheQueuesFirstSecond();

    for (auto _ : state) {
        vorlen::KDWContext label(&fonts);
        label.LoadLabel(archive);
        if (label.Print(false, data, 1, u"zpl", false, false) != 0) state.SkipWithError("not printed");
    }
    ReportFloors(state);
}
BENCHMARK(ArchiveToSpooler)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);

// The spooler's share alone: a drawn sheet to the thermal queue, until it has taken the job. The sheet is
// turned into dots too, which HalftoneShippingLabel/rotate:0 measures.
void SheetToSpooler(benchmark::State& state) {
    const test::PrintServer server;
    const DrawnShippingLabel drawn(0);
    AfterTheQueuesFirstSecond();

    for (auto _ : state) {
        const auto printer = platform::Printer::Open("zpl", drawn.paper);
        if (!printer || printer->Print("QZD Printing", drawn.page, 1) != platform::PrintOutcome::kTaken)
            state.SkipWithError("not printed");
    }
    ReportFloors(state);
}
BENCHMARK(SheetToSpooler)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
