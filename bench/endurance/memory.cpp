// A long run of prints, one after another: neither process keeps anything of a print that is done.
#include <gmock/gmock.h>

#include <iostream>

#include "bench/endurance/usage.h"
#include "tests/e2e/page_helpers.h"
#include "tests/support/print_server.h"

namespace {

constexpr int kPrints = 10'000;
constexpr int kBatch = 1'000;
constexpr int kWarmedUp = 2'000;
// Half a kilobyte a print. A settled process still varies by a megabyte or two, so this many prints tell no
// finer: a print that left a kilobyte behind shows, a kept copy of its data, a few hundred bytes, does not.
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
