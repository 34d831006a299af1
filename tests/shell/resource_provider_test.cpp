/*
 * Sends requests to a resource provider over a temporary library folder and compares the answers
 * as short texts. Send turns the provider's callback into a future, which Get reads as a type and
 * body and Outcome as a code and message; a future that is not valid stands for a request passed
 * on. Print posts a label to the print address, where the answer comes later from the workers. The
 * tests that print run a print server of their own and stop its process with signals to make it
 * silent.
 */
#include "shell/provider/resource_provider.h"

#include <csignal>
#include <future>

#include "paths/strings/base64.h"
#include "shell/library/label_library.h"
#include "shell/provider/addresses.h"
#include "tests/shell/library_fixture.h"
#include "tests/support/fonts.h"
#include "tests/support/print_server.h"
#include "tests/support/sample_labels.h"
#include "tests/support/scanner.h"

namespace {

using platform::AsText;
using test::WriteFile;
using testing::Contains;
using testing::Pair;

constexpr std::string_view kPrintAddress = "https://localhost/print";

class Provider : public test::FilesFolderTest {
protected:
    // Not valid when the request is passed on.
    std::future<ResourceResponse> Send(const ResourceRequest& request,
                                       std::string_view site = kDefaultSiteAddress) {
        // The provider lives only until Send returns, while a print may still be running, so a job
        // must not depend on it. What has to last longer is a member of the fixture.
        const RequestDumpResourceProvider provider(
            {std::string(site), m_files, m_webFiles, m_defaultThumbnail, {test::Fonts(), {}}, m_workers});
        // The callback shares ownership of the promise, because it may run after Send has returned
        // and a promise itself cannot be copied.
        const auto response = std::make_shared<std::promise<ResourceResponse>>();
        if (!provider.OnRequest(request,
                                [response](ResourceResponse r) { response->set_value(std::move(r)); })) {
            return {};
        }
        return response->get_future();
    }

    std::string Get(std::string_view url, std::string_view site = kDefaultSiteAddress) {
        // Waits for the answer. The status and the header that lets pages of other origins read it
        // are checked here for every address that is served.
        auto pending = Send({"GET", url}, site);
        if (!pending.valid()) return "passed on";
        const ResourceResponse response = pending.get();
        EXPECT_EQ(response.status, 200);
        EXPECT_THAT(response.headers, Contains(Pair("Access-Control-Allow-Origin", "*")));
        return response.mimeType + " " + std::string(AsText(response.body));
    }

    // Takes the future by value because its answer can be fetched only once. An empty message
    // leaves the space, as in "-101 ".
    static std::string Outcome(std::future<ResourceResponse> pending) {
        if (!pending.valid()) return "passed on";
        const Json::Value answer = test::JsonOf(AsText(pending.get().body));
        return answer["ret"].asString() + " " + answer["msg"].asString();
    }

    std::future<ResourceResponse> Print(const Json::Value& paper, std::string_view keys) {
        Json::Value body = test::JsonOf(keys);
        // Set after the keys are parsed, so a label or a port among the keys would be overwritten.
        body["PrintLabel"] = Base64Encode(test::MakeLabelArchive(paper));
        body["PrintPort"] = "zpl";
        return Send({"POST", kPrintAddress, platform::StyledJson(body)});
    }

    WebFileStore m_webFiles;
    std::optional<platform::ByteView> m_defaultThumbnail = platform::AsBytes("default");
    // Declared last and so destroyed first, which ends outstanding jobs while the other members
    // still exist.
    PrintWorkers m_workers;
};

TEST_F(Provider, ServesTheSitesFilesAfterTheirLibraryIsFreed) {
    // The loaded module is a temporary that ends with this statement, so the requests below
    // succeed only if the store has copies of the contents.
    m_webFiles.AddAll(ResourceModule::Load(SMALL_LIBRARY).value());
    const std::string site(kDefaultSiteAddress);
    EXPECT_EQ(Get(site), "text/html the page");
    // %64 is "d", so this asks for demo.html, with the query and the fragment ignored. The case of
    // letters counts: Demo.html is not found.
    EXPECT_EQ(Get(site + "%64emo.html?x=1#top"), "text/html the page");
    EXPECT_EQ(Get(site + "BrixLocalDesign.wasm"), "application/wasm the module");
    EXPECT_EQ(Get(site + "BrixLocalDesign.js"), "passed on");
    EXPECT_EQ(Get(site + "Demo.html"), "passed on");
    EXPECT_EQ(Get("https://a.example/demo.html", "https://a.example/"), "text/html the page");
    // The bare address brings the page only for the default site; elsewhere demo.html has to be
    // named.
    EXPECT_EQ(Get("https://a.example/", "https://a.example/"), "passed on");
}

TEST_F(Provider, ServesPicturesFromTheirFoldersAndNowhereElse) {
    // In an address "#" would begin the fragment and "%" an escape, so this name arrives only if
    // it is encoded.
    WriteFile(m_files / "UserLabels/物流/a+b #1%.kdwx", "label");
    WriteFile(m_files / "UserLabels/物流/a+b #1%.kdwx.png", "mine");
    WriteFile(m_files / "SysLabels/c/a.kdwx.png", "theirs");
    WriteFile(m_files / "UserImages/a.jpg", "photo");
    WriteFile(m_files / "secret.kdwx.png", "secret");

    // Uses the address that the library itself hands out, so its encoding and the provider's
    // decoding are tested against each other.
    EXPECT_EQ(Get(LabelLibrary(m_files).GetLabels(LabelTree::User).data[0]["labels"][0]["thumb"].asString()),
              "image/png mine");
    EXPECT_EQ(Get("https://thumb/sys/c/a"), "image/png theirs");
    EXPECT_EQ(Get("https://thumb/icon/a%2Ejpg?time=1"), "image/png photo");
    EXPECT_EQ(Get("https://THUMB/sys/c/a"), "passed on");

    // An absolute path without the ending that label thumbnails get. Joining a folder with an
    // absolute path yields the latter alone, so "user/" with this behind it could otherwise reach
    // secret.kdwx.png, as could "user/../secret".
    const std::string secret = m_files / "secret";
    const std::string others[] = {
        "",
        "other/c/a",
        "user/c/a",
        "icon/",
        "icon/%",
        "icon/a.jpg%00.png",
        "user/../secret",
        "user/%2E%2E%2Fsecret",
        "sys/c%5C..%5C..%5Csecret",
        "user/" + secret,
        "icon/../secret.kdwx.png",
        "icon/" + secret + ".kdwx.png",
    };
    // A bad address under this host still gets the default picture, neither an error nor a pass to
    // the network.
    for (const std::string& other : others)
        EXPECT_EQ(Get("https://thumb/" + other), "image/png default") << other;

    // Without a default picture there is nothing to answer with, so the same kind of request is
    // passed on.
    m_defaultThumbnail.reset();
    EXPECT_EQ(Get("https://thumb/user/c/a"), "passed on");
}

TEST_F(Provider, ThePrintAddressSurvivesAnyBody) {
    const ResourceResponse preflight = Send({"OPTIONS", kPrintAddress}).get();
    EXPECT_EQ(preflight.status, 204);
    EXPECT_THAT(preflight.headers, Contains(Pair("Access-Control-Max-Age", "1728000")));
    EXPECT_EQ(Outcome(Send({"GET", kPrintAddress, "{}"})), "passed on");

    const std::string malformed = "99999 参数不正确";
    // A body that is no JSON object is passed on, and a key of the wrong type or range is
    // malformed: 4294967296 is 2^32, one more than 32 bits hold. Null counts as an object without
    // keys and fails only in printing, and neither a count of 1.5 nor a list as margin is
    // malformed. The million brackets would exhaust the stack of a parser that recurses without a
    // limit.
    const std::pair<std::string, std::string> cases[] = {
        {"", "passed on"},
        {"{", "passed on"},
        {"[1]", "passed on"},
        {std::string(1'000'000, '['), "passed on"},
        {R"({"PrintCount": "1"})", malformed},
        {R"({"PrintCount": 1e300})", malformed},
        {R"({"PrintDefault": 4294967296})", malformed},
        {R"({"PrintLabel": 5})", malformed},
        {R"({"PrintData": {}})", malformed},
        {R"({"PrintPort": []})", malformed},
        {"null", "-101 "},
        {R"({"PrintLabel": "no archive", "PrintCount": 1.5, "MarginTop": []})", "-101 "},
    };
    for (const auto& [body, outcome] : cases) {
        EXPECT_EQ(Outcome(Send({"POST", kPrintAddress, body})), outcome) << body.substr(0, 80);
    }
}

TEST_F(Provider, APostedPrintDoesNotHoldTheCallerAndScans) {
    test::PrintServer server;
    Json::Value keys = test::JsonOf(R"({"PrintCount": 2, "PrintDefault": true})");
    // The record goes in as JSON text within a string; as an object it would be malformed.
    keys["PrintData"] = platform::StyledJson(test::ShippingRecord(7));

    // A stopped server cannot take the job, so the answer must still be pending when Print
    // returns. It has to go on before the answer is awaited, or the print would fail as
    // unreachable.
    server.Process().Signal(SIGSTOP);
    auto pending = Print(test::ShippingLabel(), platform::StyledJson(keys));
    EXPECT_EQ(pending.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    server.Process().Signal(SIGCONT);

    ASSERT_EQ(Outcome(std::move(pending)), "0 成功");
    const test::PrintedJob job = server.WaitForJob();
    EXPECT_EQ(job.Copies(), 2);
    EXPECT_THAT(test::Scan(job.pages.at(0).dots),
                Contains(test::ScannedSymbol{"Code128", test::ShippingRecord(7)["tracking"].asString()}));
}

// Those behind the first that finds the server silent need not each find it out again.
TEST_F(Provider, PostedPrintsThatWaitForASilentServerFailTogetherAndPrintingGoesOnWhenItAnswers) {
    constexpr int kWaiting = 16;
    constexpr auto kPatience = std::chrono::seconds(5);
    test::PrintServer server;
    const auto print = [&] {
        return Print(test::ShippingLabel(), R"({"PrintCount": 1, "PrintData": "{}"})");
    };
    ASSERT_EQ(Outcome(print()), "0 成功");
    // Takes the first job away, so that the last WaitForJob gets the one printed after the
    // silence.
    server.WaitForJob();

    server.Process().Signal(SIGSTOP);
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::future<ResourceResponse>> waiting;
    // All are posted before the first is awaited, so that they queue up behind each other.
    for (int i = 0; i < kWaiting; ++i) waiting.push_back(print());
    for (auto& pending : waiting)
        EXPECT_EQ(Outcome(std::move(pending)), "-101 打印失败：无法访问目标打印机！");
    // The limit is 16 * 5 / 4 = 20 seconds, whereas 16 prints that each waited five seconds in
    // turn would need 80.
    EXPECT_LT(std::chrono::steady_clock::now() - start, kWaiting * kPatience / 4);

    server.Process().Signal(SIGCONT);
    EXPECT_EQ(Outcome(print()), "0 成功");
    EXPECT_EQ(server.WaitForJob().queue, "zpl");
}

TEST_F(Provider, AMarginOverridePrintsLikeTheLabelsOwnMargin) {
    test::PrintServer server;
    // The margins are in the order left, top, right, bottom. The overrides are pasted into the
    // JSON text behind another key, so they must be empty or begin with a comma.
    const auto printed = [&](std::array<int, 4> margins, std::string_view overrides) {
        Json::Value paper = test::ShippingLabel();
        for (int side = 0; const char* key : {"left", "top", "right", "bottom"}) paper[key] = margins[side++];
        EXPECT_EQ(
            Outcome(Print(paper, R"({"PrintCount": 1, "PrintData": "{}")" + std::string(overrides) + "}")),
            "0 成功");
        return std::move(server.WaitForJob().pages.at(0).dots);
    };
    const platform::Bitmap expected = printed({100, 300, 0, 500}, "");
    // The whole number 0 is an override too: the right margin must go from 200 to 0.
    const platform::Bitmap overridden =
        printed({200, 200, 200, 200},
                R"(, "MarginLeft": 100, "MarginTop": 300, "MarginRight": 0, "MarginBottom": 500)");
    // None of these values counts as an override: a string, a zero written as a fraction and a
    // negative number leave the label's own 100, 300 and 500.
    const platform::Bitmap kept =
        printed({100, 300, 0, 500}, R"(, "MarginLeft": "0", "MarginTop": 0.0, "MarginBottom": -5)");
    EXPECT_EQ(test::DifferingDots(overridden, expected), 0);
    EXPECT_EQ(std::pair(overridden.Width(), overridden.Height()),
              std::pair(expected.Width(), expected.Height()));
    EXPECT_EQ(test::DifferingDots(kept, expected), 0);
    // Shows that margins do change the picture; otherwise the comparisons above would prove
    // nothing.
    EXPECT_NE(test::DifferingDots(printed({200, 200, 200, 200}, ""), expected), 0);
}

}  // namespace
