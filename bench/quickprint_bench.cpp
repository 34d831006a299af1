// The quick-print tool on 100,000 rows of ten columns. The import is compared with the engine alone on
// the same file, and printing the whole sheet with the import.
#include <wx/app.h>
#include <wx/frame.h>

#include <chrono>
#include <fstream>

#include "bench/floor.h"
#include "platform/spreadsheet/loss_watch.h"
#include "quickprint/rows/print_rows.h"
#include "quickprint/sheet/sheet_grid.h"
#include "tests/support/desktop.h"
#include "tests/support/workbooks.h"

namespace {

constexpr int kRows = 100'000;

const std::filesystem::path& LargeFile() {
    static const test::TempFolder folder;
    static const auto file = folder / "large.xlsx";
    if (!std::filesystem::exists(file)) test::WriteLargeWorkbook(file, kRows);
    return file;
}

void Load(platform::Workbook& workbook) {
    if (workbook.Load(LargeFile()) != platform::WorkbookResult::Done) throw std::runtime_error("no import");
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

double SecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void LoadByEngineAlone() {
    using namespace platform::engine;
    const Scope scope;
    const LossWatch watch;
    const std::string address = TakeText(go_filename_to_uri(LargeFile().c_str()));
    const Object<WorkbookView> view(workbook_view_new_from_uri(
        address.c_str(), go_file_opener_for_id("Gnumeric_Excel:xlsx"), watch.Context(), nullptr));
    const Book book(wb_view_get_workbook(view.get()));
}

// Comes first, while the peak of the process's memory is that of the first import. That one also starts the
// engine, and the process takes its memory from the system, so the imports that are timed come after it,
// each beside the engine's own reading of the same file.
void ImportSheet(benchmark::State& state) {
    LargeFile();
    platform::Workbook workbook;
    Load(workbook);
    state.counters["peak_MB"] = PeakMegabytes();
    LoadByEngineAlone();

    double ours = 0;
    double engine = 0;
    for (auto _ : state) {
        ours += SecondsOf([&] {
            Load(workbook);
            benchmark::DoNotOptimize(workbook.UsedRange());  // The grid asks before it shows anything.
        });
        state.PauseTiming();
        engine += SecondsOf(LoadByEngineAlone);
        state.ResumeTiming();
    }
    state.counters["times_engine"] = ours / engine;
    ReportFloors(state);
}
BENCHMARK(ImportSheet)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

void PrintWholeSheet(benchmark::State& state) {
    platform::Workbook workbook;
    Load(workbook);
    for (auto _ : state) benchmark::DoNotOptimize(QuickPrintRows(workbook, quickprint::RowChoice::All, {}));
    ReportFloors(state);
}
BENCHMARK(PrintWholeSheet)->Unit(benchmark::kMillisecond);

// Each iteration jumps to other rows and draws the whole grid: a frame.
void ScrollSheet(benchmark::State& state) {
    const test::Desktop desktop;
    desktop.Enter();
    wxApp::SetInstance(new wxApp);
    const wxInitializer toolkit;
    platform::Workbook workbook;
    Load(workbook);
    wxFrame frame(nullptr, wxID_ANY, "Sheet", wxDefaultPosition, {1001, 668});
    auto* grid = new quickprint::SheetGrid(&frame, workbook, frame.GetFont());
    grid->ShowActiveSheet();
    int frames = 0;
    grid->GetGridWindow()->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++frames;
        event.Skip();
    });
    frame.Show();
    while (frames == 0) wxTheApp->Yield();
    for (auto _ : state) {
        const int before = frames;
        grid->Scroll(0, frames * 997 % kRows);
        grid->Refresh();
        while (frames == before) wxTheApp->Yield();
    }
    state.counters["frames_per_s"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
    ReportFloors(state);
}
BENCHMARK(ScrollSheet)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
