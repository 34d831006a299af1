/*
 * Times the label library on real files in a temporary folder: listing 5000 labels as JSON, and
 * saving one shipping label again and again. Listing is reported as a multiple of what ls takes on
 * the same tree, saving in floors. Each benchmark fills its folder or makes its class before the
 * timed loop, so the set-up does not count.
 */
#include <chrono>
#include <cstdlib>

#include "bench/floor.h"
#include "paths/strings/base64.h"
#include "shell/library/label_library.h"
#include "tests/support/files.h"
#include "tests/support/fonts.h"
#include "tests/support/sample_labels.h"

namespace {

double SecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// As far as the text that the page gets, against `ls -lR` of the same tree in its fastest locale.
void List5000Labels(benchmark::State& state) {
    const test::TempFolder files;
    // The remainder deals the labels out evenly: with 50 categories each holds 100, with 1 it
    // holds all 5000. Every label brings two files.
    for (int i = 0; i < 5000; ++i) {
        const auto category = files / "UserLabels" / ("仓库" + std::to_string(i % state.range(0)));
        const std::string archive = category / ("快递面单" + std::to_string(i) + ".kdwx");
        test::WriteFile(archive, "label");
        test::WriteFile(archive + ".png", "thumbnail");
    }
    const LabelLibrary library(files.Path());
    const std::string command = "LC_ALL=C ls -lR '" + files.Path().string() + "' >/dev/null";

    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        ours += SecondsOf([&] { benchmark::DoNotOptimize(library.GetLabels(LabelTree::User).ToJson()); });
        state.PauseTiming();
        // Run in turn with the listing, so both meet the same state of the machine, and with the
        // benchmark's clock paused, so "Time" is the listing's alone.
        theirs += SecondsOf([&] {
            if (std::system(command.c_str()) != 0) state.SkipWithError("ls failed");
        });
        state.ResumeTiming();
    }
    state.counters["times_ls"] = ours / theirs;
}
BENCHMARK(List5000Labels)->ArgName("categories")->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

// Floors count processor time, so they leave out the wait for the disk: that is the rest of "Time".
void SaveShippingLabel(benchmark::State& state) {
    const test::TempFolder files;
    const LabelLibrary library(files.Path());
    const PathLib::PathFontMap& fonts = test::Fonts();
    const std::string base64 = Base64Encode(test::MakeLabelArchive(test::ShippingLabel()));
    library.NewClass(u"c");

    for (auto _ : state) library.SaveLabel(SaveMode::Save, u"c", u"label", base64, fonts);
    // Read back after the loop, so that the check costs no measured time.
    if (!library.ReadLabelThumbnail(LabelTree::User, u"c/label")) state.SkipWithError("no thumbnail");
    ReportFloors(state);
}
BENCHMARK(SaveShippingLabel)->Unit(benchmark::kMillisecond);

}  // namespace
