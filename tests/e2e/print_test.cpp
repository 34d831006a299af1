// From a page's script to a printer driver, and through a scanner back to the data.
#include <gmock/gmock.h>

#include <csignal>

#include "tests/e2e/page_helpers.h"
#include "tests/support/print_server.h"
#include "tests/support/scanner.h"

namespace {

// Runs the program against a print server of the test's own. Members are destroyed in reverse
// order, so the program is gone before the server it prints to.
class Printing : public testing::Test {
protected:
    void SetUp() override {
        // Set before the launch, because a process gets its environment when it starts.
        program.Variables()["CUPS_SERVER"] = server.Address();
        program.Launch(program.TestPage());
        test::AddPageHelpers(program);
        // The promises resolve with plain values that a test can compare as JSON. printLabel
        // passes 77 as its number and gets it back first, as in [77, 0, "成功"]; post turns a failed
        // fetch, or an answer that is no JSON, into the text 'network error' instead of throwing.
        program.Run("window.record = " + test::Quoted(kRecord.toStyledString()) + R"(;
            window.printLabel = (printer, copies, margins = [-1, -1, -1, -1]) => new Promise(done =>
                QZD_PrintLabel(label, record, printer, copies, 0, 77, (...answer) => done(answer), ...margins));
            window.address = 'https://localhost/print';
            window.request = JSON.stringify({PrintLabel: label, PrintData: record, PrintPort: 'zpl', PrintCount: 1});
            window.post = (body, to = address) => fetch(to, {method: 'POST', body}).then(answer => answer.json())
                .then(({ret, msg}) => `${ret} ${msg}`, () => 'network error');
            window.postByXhr = (body, async = true) => new Promise(done => {
                const xhr = Object.assign(new XMLHttpRequest, {onloadend: () => done(JSON.parse(xhr.response).msg)});
                xhr.open('post', address, async);
                xhr.setRequestHeader('Content-Type', 'application/json');
                xhr.send(body);
            });)");
    }

    // Returns the sheet.
    platform::Bitmap ExpectTheLabel(int copies = 1) {
        // Successive calls take successive jobs, so a test has to expect its sheets in the order
        // in which it printed them.
        test::PrintedJob job = server.WaitForJob();
        EXPECT_EQ(job.Copies(), copies);
        // The sheet is read back as a scanner would, and the order in which the two symbols are
        // found does not matter.
        EXPECT_THAT(
            test::Scan(job.pages.at(0).dots),
            testing::UnorderedElementsAre(test::ScannedSymbol{"Code128", kRecord["tracking"].asString()},
                                          test::ScannedSymbol{"QRCode", kRecord["link"].asString()}));
        return std::move(job.pages[0].dots);
    }

    const Json::Value kRecord = test::ShippingRecord(42);
    test::PrintServer server;
    test::Program program;
};

TEST_F(Printing, ByThePageFunction) {
    test::ExpectValues(program, {
                                    {"call('GetPrinters').data[0].name", R"("zpl")"},
                                    {"printLabel('zpl', 3)", R"([77, 0, "成功"])"},
                                    {"printLabel('zpl', 1, [100, 200, 400, 800])", R"([77, 0, "成功"])"},
                                    {"(await printLabel('no such printer', 1))[1] < 0", "true"},
                                });
    // The first job is the one with three copies and no margins, the second the one with margins.
    const platform::Bitmap plain = ExpectTheLabel(3);
    const platform::Bitmap padded = ExpectTheLabel();
    // The margins are in hundredths of a millimetre: 100 + 400 across make 5 mm or 40 dots, 200 +
    // 800 down make 10 mm or 80 dots.
    constexpr int kDotsPerMillimetre = 8;
    EXPECT_NEAR(padded.Width() - plain.Width(), 5 * kDotsPerMillimetre, 8);  // The driver fills whole bytes.
    EXPECT_NEAR(padded.Height() - plain.Height(), 10 * kDotsPerMillimetre, 2);
    // Three calls but two jobs: the unknown printer got an error code and nothing was sent.
    EXPECT_EQ(server.JobCount(), 2);
}

// The page waits for its list, which a silent server must neither hold up nor empty.
TEST_F(Printing, ASilentServerLeavesThePageItsLastListOfPrintersWithinASecond) {
    program.Run(R"(window.listed = () => {
        const start = performance.now();
        const names = call('GetPrinters').data.map(printer => printer.name).join();
        return `${names} in ${performance.now() - start < 1500 ? 'time' : 'too long'}`;
    })");
    const std::string expected = "zpl,office,rejecting,Print to PDF in time";
    // This call comes before the server is stopped, so that there is a last list to fall back on.
    EXPECT_EQ(program.Evaluate("listed()"), expected);
    // A stopped process keeps its listening socket, so connections are still taken up but get no
    // answer. Ending the server would have them refused at once, which is a different case.
    server.Process().Signal(SIGSTOP);
    // Asked twice, because a first call that gave up could leave an empty list to the second.
    EXPECT_EQ(program.Evaluate("[listed(), listed()].join()"), expected + "," + expected);
}

TEST_F(Printing, ByThePrintAddressWhateverTheBody) {
    // Each expression has to come to "0 成功". postByXhr gives just the message, so these two put
    // the "0 " in front themselves. The three million blanks make a big body that is still valid
    // JSON.
    for (const char* print : {
             "post(request)",
             "post(new Blob([request]))",
             "post(request + ' '.repeat(3e6))",
             "'0 ' + await postByXhr(new Blob([request]))",
             "'0 ' + await postByXhr(request, false)",
             // A frame of a foreign origin.
             R"(new Promise(done => { onmessage = e => done(e.data); frame({sandbox: 'allow-scripts', srcdoc:
                 `<script>(${post})(${JSON.stringify(request)}, '${address}').then(r => top.postMessage(r, '*'))</script>`}); }))",
         }) {
        SCOPED_TRACE(print);
        // Fatal, because ExpectTheLabel would otherwise wait for a job that was never sent.
        ASSERT_EQ(program.Evaluate(print), "0 成功");
        ExpectTheLabel();
    }
    // Ten requests are under way at once, and their answers have to arrive in the order of the
    // requests.
    EXPECT_EQ(program.Run(R"(const order = [];
        await Promise.all([...'abcdefghij'].map(name => post(request).then(() => order.push(name))));
        return order.join(''))"),
              "abcdefghij");
    // The count to compare with below, where no request may print.
    const int printed = server.JobCount();

    const std::string unanswered = R"("network error")";
    // The first body is JSON with a value of the wrong type and gets an error code; the bodies
    // marked unanswered fail at the network level. A million open brackets would exhaust the stack
    // of a parser that recurses without a limit, hence the check at the end that the program still
    // runs.
    test::ExpectValues(
        program,
        {
            {R"(post('{"PrintCount": "many"}'))", R"("99999 参数不正确")"},
            {"fetch(address, {method: 'OPTIONS'}).then(answer => answer.status)", "204"},
            {"post('no JSON')", unanswered},
            {"post()", unanswered},
            {"post('['.repeat(1e6))", unanswered},
            {"post(`{\"a\": [${'0,'.repeat(1e6)}0]}`)", unanswered},
            {"post(request + ' '.repeat(70e6))", unanswered},
            {"form = new FormData, form.append('file', new Blob([request])), post(form)", unanswered},
            // The ways around the script that turns a Blob into bytes.
            {"post(new Blob([request]), 'tessaly://localhost/print')", unanswered},
            {R"(new Promise(done => new Worker(URL.createObjectURL(new Blob(
             [`(${post})(new Blob(['{}']), '${address}').then(postMessage)`]))).onmessage = e => done(e.data)))",
             unanswered},
        });
    EXPECT_EQ(server.JobCount(), printed);
    EXPECT_TRUE(program.Process().IsRunning());
}

TEST_F(Printing, LeavesTheWindowFreeAndIsFinishedBeforeTheExit) {
    program.WaitForMainWindow();
    // A second window, so that closing has more than the main window to take down.
    program.Run("QZD_PrintSetting()");
    const auto printerList = program.Screen().WaitForWindow("打印设置");
    // From here on neither of the two prints can finish, one sent by address and one by function.
    server.Process().Signal(SIGSTOP);
    program.Run("post(request); printLabel('zpl', 1);");
    // Both need the main process's window thread.
    EXPECT_EQ(program.Evaluate("post('{\"PrintPort\": 1}')"), "99999 参数不正确");
    program.Trigger("QZD_SysCommand('close')");
    program.Screen().WaitUntilGone(program.MainWindow());
    program.Screen().WaitUntilGone(printerList);
    // The windows are gone but the process stays, because its jobs are not yet delivered.
    EXPECT_TRUE(program.Process().IsRunning());

    // Once the server runs again, the jobs go through and the program ends by itself with code 0.
    server.Process().Signal(SIGCONT);
    EXPECT_EQ(program.Process().Wait(), 0);
    ExpectTheLabel();
    ExpectTheLabel();
}

}  // namespace
