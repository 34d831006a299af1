// The installed program with what lies outside it: the web service, the updater, the print service and its
// installer.
#include <gmock/gmock.h>

#include <atomic>

#include "platform/graphics/picture_decoder.h"
#include "tests/e2e/page_helpers.h"
#include "tests/support/authority.h"
#include "tests/support/outside.h"
#include "tests/support/print_server.h"
#include "tests/support/scanner.h"

namespace {

namespace fs = std::filesystem;
using test::HttpServer;
using testing::ElementsAre;
using testing::HasSubstr;

// Starts the program with settings that point it to servers run by the test. Configure replaces
// the whole settings file and so has to come before the start.
class Services : public testing::Test {
protected:
    void Configure(const std::string& settings) const {
        test::WriteFile(program.Folder() / "Tessaly.ini", "[Settings]\n" + settings);
    }
    void Start() {
        program.Start(program.TestPage());
        test::AddPageHelpers(program);
    }

    test::Program program;
    const test::Desktop& screen = program.Screen();
};

TEST_F(Services, ACloudPrintPrintsTheServersData) {
    test::PrintServer printers;
    program.Variables()["CUPS_SERVER"] = printers.Address();
    const HttpServer server(
        [print = test::CloudService("the-secret")](const test::ReceivedRequest& request, auto& to) {
            // Only POST requests reach the cloud service. Whatever else the program asks for gets
            // a 404 and is dropped again before the uploads are counted.
            request.method == "POST" ? print(request, to) : to.Reply(404, "");
        },
        test::kWebServicePort);
    Configure("ServiceHost=" + server.Address());

    // The barcode has three possible sources: "OWN" in the label, "PAGE" from the script and
    // "CLOUD-42" from the server. The scan below tells which one was printed.
    const Json::Value paper = test::MakePaper(6000, 3000, 203, R"([
        {"type": 9, "x": 600, "y": 500, "width": 4800, "height": 2000, "codeType": "Code 128", "pixelWidth": 2,
         "pixelHeight": 1500, "text": "OWN", "dataSource": "serial", "flowId": "counter"}])");
    program.Launch(program.TestPage());
    program.Run("window.label = " + test::Quoted(Base64Encode(test::MakeLabelArchive(paper))) + R"(;
        window.cloud = (secret, label, number) => new Promise(done => QZD_PrintLabelCloud(
            'the-token', secret, '用户', 'L1', '42', 'zpl', label, '{"serial": "PAGE"}', 2, 1, 1, number,
            (...answer) => done(answer), -1, -1, -1, -1));)");
    // The first call fails with -101 before anything is uploaded, the second brings back the
    // server's own code and message, and the third prints.
    test::ExpectValues(program, {{"await cloud('the-secret', 'AAAA', 1)", R"([1, -101, ""])"},
                                 {"await cloud('wrong', label, 2)", R"([2, 401, "签名不正确"])"},
                                 {"await cloud('the-secret', label, 3)", R"([3, 0, "成功"])"}});

    const test::PrintedJob job = printers.WaitForJob();
    EXPECT_THAT(test::Scan(job.pages.at(0).dots), ElementsAre(test::ScannedSymbol{"Code128", "CLOUD-42"}));
    EXPECT_EQ(job.Copies(), 2);
    EXPECT_EQ(printers.JobCount(), 1);

    std::vector<test::ReceivedRequest> uploads = server.Requests();
    std::erase_if(uploads, [](const auto& request) { return request.method != "POST"; });
    // One upload for the wrong secret and one for the right one, so uploads[1] belongs to the call
    // that printed.
    ASSERT_EQ(uploads.size(), 2u);
    for (const char* part :
         {"label_id\"\r\n\r\nL1\r", "user_id\"\r\n\r\n用户\r", "\"counter\"", "\"PAGE\""}) {
        EXPECT_THAT(uploads[1].body, HasSubstr(part));
    }

    program.Quit();
    // After the exit, so that whatever the program writes on closing is searched too. grep ends
    // with 1 when nothing matched, with 0 for a find and 2 for an error, so the secrets must not
    // be in any file under the home folder.
    const auto search = test::RunCommand({"grep", "-rlE", "the-(token|secret)", screen.Home()});
    EXPECT_EQ(search.exitCode, 1) << search.output;
}

TEST_F(Services, AnUpdateIsOfferedAndEndsTheProgramOnlyForTheUpdater) {
    // The answer waits until the main window has been found, because the question has the same title.
    std::atomic<bool> mayAnswer = false;
    const HttpServer server(
        [&](auto&, auto& to) {
            // exchange lets one request through for each time the flag is set, so the next start
            // has to wait again.
            test::WaitUntil([&] { return mayAnswer.exchange(false); });
            to.Reply(200, test::UpdateReply(99, 1, 2, "AB CD"));
        },
        test::kWebServicePort);
    Configure("ServiceHost=" + server.Address());
    const auto startAndAnswer = [&](const std::string& keys) {
        Start();
        mayAnswer = true;
        program.AnswerMessageBox(keys, "update-question");
    };

    // The updater is not there yet, so agreeing leads to a message and the program goes on
    // working.
    startAndAnswer("alt+y");
    program.AnswerMessageBox("Return", "updater-missing");
    EXPECT_EQ(program.Evaluate("call('GetClasses').ret"), 0);
    program.Quit();

    const test::OutsideProgram updater(program.Folder() / "TessalyUpdater");
    startAndAnswer("alt+n");
    program.Quit();
    // The updater exists by now, but the answer was no.
    EXPECT_FALSE(updater.HasRun());

    startAndAnswer("alt+y");
    // The program ends by itself here, without Quit.
    EXPECT_EQ(program.Process().Wait(), 0);
    // The text with a blank in it arrives as a single argument.
    EXPECT_THAT(updater.TakeArguments(), ElementsAre("99", "1", "2", "4096", "AB CD"));
}

// Adds a print service that records its arguments, and the folder and lock file through which the
// tests follow it.
class PrintService : public Services {
protected:
    void WaitForState(int state) {
        program.WaitFor("call('GetPrintServiceStatus').ret == " + std::to_string(state));
    }
    // The share of the progress bar that is filled, as the screen shows it.
    double Progress() const {
        // Read from a screenshot by counting the dots of the bar's two colours: 60 filled and 40
        // empty give 0.6. While neither is on the screen, 0 / 0 gives NaN, which fails the
        // comparison in the test, so the wait goes on.
        screen.Screenshot(screen.Home() / "screen.png");
        const auto picture =
            platform::DecodePicture(platform::AsBytes(test::ReadFile(screen.Home() / "screen.png")));
        const double filled = std::ranges::count(picture->Pixels(), platform::MakePixel(255, 10, 36, 106));
        return filled /
               (filled + std::ranges::count(picture->Pixels(), platform::MakePixel(255, 212, 208, 200)));
    }

    const fs::path config = program.Variables().at("XDG_CONFIG_DIRS");
    const fs::path lock = program.Variables().at("XDG_RUNTIME_DIR") + "/tessaly/TessalyPrintService.lock";
    const test::OutsideProgram service{screen.Home() / "service", test::kPrintServiceCommands};
};

TEST_F(PrintService, IsClosedAtExitOnlyWhenTheProgramStartedIt) {
    test::RegisterPrintService(config, service.Path());
    program.Launch(program.TestPage());
    // The program started the service by itself, with no arguments.
    EXPECT_THAT(service.TakeArguments(), testing::IsEmpty());
    program.WaitForMainWindow();
    test::AddPageHelpers(program);
    WaitForState(1);
    // It is running already, so the page's request leads to a message.
    program.Run("call('StartPrintService', '')");
    program.AnswerMessageBox("Return", "service-running");
    program.Quit();
    // flock gets the lock once nobody holds it, so code 0 says that the service let go of it
    // within 60 seconds.
    ASSERT_EQ(test::RunCommand({"flock", "--wait", "60", lock, "true"}).exitCode, 0);

    // This time the test starts the service, and the program finds it running.
    test::ChildProcess foreign({service.Path()}, program.Variables());
    // Clears the record of this start, so that HasRun at the end speaks of the program alone.
    service.TakeArguments();
    Start();
    WaitForState(1);
    program.Quit();
    EXPECT_TRUE(foreign.IsRunning());
    EXPECT_FALSE(service.HasRun());
}

TEST_F(PrintService, IsDownloadedVerifiedInstalledAndStarted) {
    const test::Authority authority;
    const std::string genuine = authority.Sign(test::UnsignedInstaller());
    // The same installer, signed by a second authority that the program has not been told about.
    const std::string forged = test::Authority().Sign(test::UnsignedInstaller());
    std::atomic<int> attempts = 0;
    const HttpServer server(
        [&](auto&, test::HttpConnection& to) {
            // The first request stalls, the second breaks off, the third brings the forged
            // installer and the fourth the genuine one.
            const int attempt = ++attempts;
            if (attempt > 2) return to.Reply(200, attempt == 3 ? forged : genuine);
            // 600 of the 1000 bytes announced: the bar stops at 0.6, and a connection that closes
            // here leaves the download incomplete.
            to.Send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + std::string(600, 'x'));
            if (attempt == 1) to.FallSilent();
        },
        0, [&](const std::string& address) { return authority.CertifyServer(address); });
    Configure("DownloadHost=" + server.AddressAndPort() + "\nTrustedCaFile=" + authority.CaFile().string());

    const fs::path package = program.Folder() / "Files/Downloads/TessalyPrintSetup.msi";
    // The registration goes into a folder of its own first. The msiexec below copies it to where
    // the program looks, as an installation would.
    test::RegisterPrintService(screen.Home() / "packed", service.Path());
    const test::OutsideProgram msiexec(screen.Home() / "bin/msiexec", "cp -rT ~/packed \"$XDG_CONFIG_DIRS\"");
    // Put in front, so that this msiexec is found before one from the system.
    program.Variables()["PATH"] = (screen.Home() / "bin:").string() + std::getenv("PATH");
    const auto install = [&] { program.Run(R"(call('InstallPrintService', '-user "a b"'))"); };
    Start();

    // The download stalls, a second request is ignored, and the user gives up.
    install();
    const auto dialog = screen.WaitForWindow("下载");
    install();
    // The second request must not start another download; the count of attempts at the end would
    // show it.
    EXPECT_TRUE(test::WaitUntil([&] { return std::abs(Progress() - 0.6) < 0.08; }));
    program.KeepScreenshot("download");
    screen.Dismiss(dialog, "Escape");

    // It breaks off, and the second try brings a forgery.
    install();
    program.WaitForMessageBox();
    // The incomplete package is not left behind.
    EXPECT_FALSE(fs::exists(package));
    // Yes tries again, which is the third request. Its signature does not pass, so the installer
    // must not have run.
    program.AnswerMessageBox("alt+y", "download-failed");
    program.AnswerMessageBox("Return", "installer-refused");
    EXPECT_FALSE(msiexec.HasRun());

    install();
    // Yes fetches the package once more, the fourth request, and this one is installed.
    program.AnswerMessageBox("alt+y", "installer-exists");
    EXPECT_THAT(msiexec.TakeArguments(), ElementsAre("/i", package.string(), "/qr"));
    // The quotes keep "a b" together as one argument and are gone when it arrives.
    EXPECT_THAT(service.TakeArguments(), ElementsAre("-user", "a b"));
    WaitForState(1);
    EXPECT_EQ(attempts, 4);
}

}  // namespace
