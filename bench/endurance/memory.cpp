// A long run of prints, one after another: neither process keeps anything of a print that is done.
#include <gmock/gmock.h>

#include <iostream>

#include "bench/endurance/usage.h"
#include "tests/e2e/page_helpers.h"
#include "tests/support/print_server.h"

namespace {

constexpr int kPrints = 10'000;
constexpr int kBatch = 1'000;
// By then the print workers' allocators have all the memory that they go on reusing.
constexpr int kWarmedUp = 2'000;
// Half a kilobyte a print: less than a record of data or a page's callback with its promise.
constexpr long kMaxGrowthKilobytes = (kPrints - kWarmedUp) / 2;

TEST(Memory, TenThousandPrintsInARow) {
    test::PrintServer server;
    test::Program program;
    program.Variables()["CUPS_SERVER"] = server.Address();
    program.Start(program.TestPage());
    test::AddPageHelpers(program);
    test::AddShippingRecords(program, kBatch);

    std::map<std::string, test::Usage> early;
    for (int printed = kBatch; printed <= kPrints; printed += kBatch) {
        program.Run(
            "for (const record of records) if (await printByFunction(record) != 0) throw 'not printed'");
        std::cout << "After " << printed << " prints:\n";
        if (printed == kWarmedUp) {
            early = test::MeasureSettled(program);
        } else {
            test::Measure(program);
        }
        std::cout << std::flush;
    }
    std::cout << "Settled:\n";
    for (const auto& [name, late] : test::MeasureSettled(program)) {
        EXPECT_LT(late.kilobytes - early[name].kilobytes, kMaxGrowthKilobytes) << name;
        EXPECT_LE(late.files, early[name].files) << name;
        EXPECT_LE(late.threads, early[name].threads) << name;
    }
}

}  // namespace
