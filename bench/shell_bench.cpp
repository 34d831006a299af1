// The installed program, as a page meets it.
#include <chrono>

#include "bench/floor.h"
#include "tests/e2e/page_helpers.h"
#include "tests/support/print_server.h"

namespace {

// Until the designer's script has run, which is later than until it starts.
void LaunchToFirstScript(benchmark::State& state) {
    test::Program program;
    for (auto _ : state) {
        const std::chrono::duration<double> launched = std::chrono::system_clock::now().time_since_epoch();
        program.Launch();
        const double ran =
            program.Evaluate("performance.timing.domContentLoadedEventStart").asDouble() / 1000;
        state.SetIterationTime(ran - launched.count());
        program.Trigger("QZD_SysCommand('close')");
        program.Process().Wait();
    }
}
BENCHMARK(LaunchToFirstScript)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the page's call until the spooler has the job and the page its answer, while the driver is at work.
void ChainedPrints(benchmark::State& state) {
    constexpr int kPrints = 100;
    const test::PrintServer server;
    test::Program program;
    program.Variables()["CUPS_SERVER"] = server.Address();
    program.Start(program.TestPage());
    test::AddPageHelpers(program);
    test::AddShippingRecords(program, kPrints);

    for (auto _ : state) {
        const Json::Value seconds = program.Run(R"(
            const start = performance.now();
            for (const record of records) if (await printByFunction(record) != 0) throw 'not printed';
            return (performance.now() - start) / 1000;)");
        state.SetIterationTime(seconds.asDouble());
    }
    ReportFloors(state, kPrints);
}
BENCHMARK(ChainedPrints)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
