// A long day's printing: nothing is lost, nothing comes twice, and nothing piles up.
#include <gmock/gmock.h>

#include <iostream>

#include "bench/endurance/usage.h"
#include "tests/e2e/page_helpers.h"
#include "tests/support/print_server.h"
#include "tests/support/scanner.h"

namespace {

constexpr int kLabels = 2000;
// kLabels has to be a multiple of this: the printing loop takes whole batches, so of 2100 labels
// it would leave the last 100 unprinted.
constexpr int kBatch = 200;

TEST(Load, TwoThousandLabelsByBothRoadsWhileSavingAndListing) {
    test::PrintServer server;
    test::Program program;
    program.Variables()["CUPS_SERVER"] = server.Address();
    program.Start(program.TestPage());
    test::AddPageHelpers(program);
    test::AddShippingRecords(program, kLabels + 1);
    // The three loops share one batch array. No await lies between the look at batch.length and
    // the pop, so each record goes down just one road. Saving goes on until the batch is empty,
    // under twenty names in turn: save 20 is 'Label 0' again.
    program.Run(R"(
        call('NewClass', 'Load');
        window.saves = 0;
        window.printBatch = async batch => {
            const drain = async print => {
                while (batch.length) if (await print(batch.pop()) != 0) throw 'not printed';
            };
            const save = async () => {
                while (batch.length) {
                    if ((await ask('SaveLabel', 'Load', 'Label ' + saves++ % 20, label))[0] != 0) throw 'not saved';
                    if (call('GetUserLabels').ret != 0) throw 'not listed';
                }
            };
            await Promise.all([drain(printByFunction), drain(printByAddress), save()]);
        };)");

    std::map<std::string, test::Usage> early;
    for (int printed = kBatch; printed <= kLabels; printed += kBatch) {
        // slice copies, so the pops leave records whole. The first round takes 0 to 199, the tenth
        // 1800 to 1999; record 2000 is kept for the end.
        program.Run("await printBatch(records.slice(" + std::to_string(printed - kBatch) + ", " +
                    std::to_string(printed) + "))");
        if (printed != kBatch) continue;
        std::cout << "After " << printed << " labels:\n";
        early = test::MeasureSettled(program);
    }
    std::cout << "After " << kLabels << " labels and " << program.Evaluate("saves").asInt() << " saves:\n";
    // A process that was not there after the first batch gets zeros from early[name], so its
    // memory check fails.
    for (const auto& [name, late] : test::MeasureSettled(program)) {
        EXPECT_LT(late.kilobytes, early[name].kilobytes * 1.1) << name;
        EXPECT_LE(late.files, early[name].files) << name;
        EXPECT_LE(late.threads, early[name].threads) << name;
    }

    // One more, which a job too many would push out of those that are read.
    program.Run("await printByFunction(records.at(-1))");
    std::map<std::string, int> scanned;
    for (int job = 0; job <= kLabels; ++job) {
        for (const test::PrintedPage& page : server.WaitForJob().pages) {
            for (const test::ScannedSymbol& symbol : test::Scan(page.dots))
                scanned[symbol.text] += page.copies;
        }
    }
    for (int number = 0; number <= kLabels; ++number) {
        for (const char* field : {"tracking", "link"}) {
            EXPECT_EQ(scanned[test::ShippingRecord(number)[field].asString()], 1)
                << field << " of " << number;
        }
    }
    // The lookups above have added even the texts that were never scanned, as 0, so a size over
    // 4002 means that something other than the records' texts was read.
    EXPECT_EQ(scanned.size(), 2u * (kLabels + 1));
}

}  // namespace
