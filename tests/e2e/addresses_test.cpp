// The addresses that the program answers itself, and those that nobody answers.
#include <gmock/gmock.h>

#include "tests/e2e/page_helpers.h"

namespace {

using testing::HasSubstr;

TEST(Addresses, ServeTheSiteUnderItsOwnName) {
    test::Program program;
    // Written before the launch, so that the settings are there when the program starts.
    test::WriteFile(program.Folder() / "Tessaly.ini", "[Settings]\nSiteAddress=https://labels.invalid/app\n");
    program.Launch("https://labels.invalid/app/demo.html?from=start#top");
    test::AddPageHelpers(program);
    // Turns each outcome into a string, a rejected fetch included, so that an address without an
    // answer can be compared like the others.
    program.Run(R"(window.get = address => fetch(address).then(
        answer => `${answer.status} ${answer.headers.get('content-type')}`, () => 'network error'))");
    // "%64" is an escaped "d", so escapes are resolved before the file is looked up, and the query
    // is ignored. Upper and lower case count: "Demo.html" finds nothing. The escaped slashes in
    // the thumb address do not lead to the settings file; a PNG comes back.
    test::ExpectValues(program,
                       {
                           {"[location.href, isSecureContext, call('GetClasses').ret]",
                            R"(["https://labels.invalid/app/demo.html?from=start#top", true, 0])"},
                           {"get('%64emo.html?x=1')", R"("200 text/html")"},
                           {"get('BrixLocalDesign.js')", R"("200 application/javascript")"},
                           {"get('https://thumb/icon/..%2F..%2FTessaly.ini')", R"("200 image/png")"},
                           {"get('Demo.html')", R"("network error")"},
                           {"get('https://designer.tessaly.invalid/demo.html')", R"("network error")"},
                       });

    // The last two are equal on purpose: the first leaves the address with the query, the second
    // loads the page that is already open.
    for (const std::string way : {"location.reload()", "location = 'demo.html'", "location = 'demo.html'"}) {
        SCOPED_TRACE(way);
        // The mark on window vanishes with the old page, while localStorage stays with the origin.
        // Waiting for the mark to go prevents the old page from passing for the new one.
        program.Trigger("localStorage.way = " + test::Quoted(way) + "; window.old = true; " + way);
        program.WaitFor("!window.old && window.QZD_GetClasses");
        EXPECT_EQ(program.Evaluate("origin + ' ' + localStorage.way"), "https://labels.invalid " + way);
    }
}

TEST(Addresses, ThatFailShowAsText) {
    test::Program program;
    // The handler leaves the answer untouched, so loading this address has to fail.
    const test::HttpServer mute([](const auto&, auto&) {});
    // Unescaped, "&lt;" would show as "<".
    const std::string address = mute.Url("/?&lt;b&gt;");
    program.Launch(address);
    program.WaitFor("document.querySelector('h2')");
    EXPECT_THAT(
        program.Evaluate("document.body.innerText").asString(),
        testing::AllOf(HasSubstr("Failed to load URL " + address + " with error "), HasSubstr(" (-")));
}

}  // namespace
