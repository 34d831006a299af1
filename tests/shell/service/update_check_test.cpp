/*
 * Follows an update from the web service's reply to the start of the updater. CheckForUpdate turns
 * the reply into a code and perhaps an offer, and OfferUpdate puts that offer to the user and
 * reports whether the updater was started. The replies come from a local server, and the updater
 * is looked for in a temporary folder.
 */
#include "shell/service/update_check.h"

#include <gmock/gmock.h>

#include "tests/shell/service/scripted_user.h"
#include "tests/support/files.h"
#include "tests/support/outside.h"

namespace {

using testing::ElementsAre;

const std::string kQuestion = "检测到新版本 5.1.0，是否立即更新？";

TEST(UpdateCheck, OnlyANewerVersionOrAMalformedReplyDisturbsTheUser) {
    const std::string malformed = "检测更新失败：JSON格式不正确！";
    // The version compared with is 5.0.12. 5.1.0 is newer despite its smaller build, and 4.9.99 is
    // older despite its larger one, so the major number decides before the minor and the minor
    // before the build. Well-formed data that cannot be used, such as a text for FLength, counts
    // as no update: code 0 and no message.
    const struct {
        std::string reply;
        int code;
        std::vector<std::string> shown;
        int status = 200;
    } cases[] = {
        {test::UpdateReply(5, 1, 0, "m"), 0, {kQuestion}},
        {test::UpdateReply(5, 0, 12, "m"), 0, {}},
        {test::UpdateReply(4, 9, 99, "m"), 0, {}},
        {R"({"ret":0,"msg":"","data":{"FMajor":6,"FMinor":0,"FBuild":0,"FLength":"1","FMD5":""}})", 0, {}},
        {R"({"ret": 0, "msg": "", "data": []})", 0, {}},
        {"", -1, {}},
        {"<html>", -2, {malformed}},
        {R"({"ret": 0, "data": {}})", -2, {malformed}},
        {R"({"ret": 1, "msg": "", "data": {}})", -3, {}},
        {R"({"ret": null, "msg": "", "data": {}})", -3, {}},
        {R"({"ret": "0", "msg": "", "data": {}})", -4, {}},
        {test::UpdateReply(5, 1, 0, "m"), -5, {}, 503},
    };
    for (const auto& each : cases) {
        // The port is the same in every round, so each server has to be gone before the next one
        // starts.
        const test::HttpServer server([&](auto&, auto& to) { to.Reply(each.status, each.reply); },
                                      test::kWebServicePort);
        const UpdateCheck check = CheckForUpdate(WebService(server.Address()), {5, 0, 12});
        // The user declines, so OfferUpdate returns false even where an update is offered.
        ScriptedUser user(Prompter::Answer::No);
        EXPECT_FALSE(OfferUpdate(check, {}, user));
        EXPECT_EQ(check.code, each.code) << each.reply;
        EXPECT_EQ(user.shown, each.shown) << each.reply;
        EXPECT_THAT(
            server.Requests().at(0).target,
            testing::MatchesRegex(R"(/GetUpgrade\.ashx\?FType=BrixClient&rand=[0-9]{10}&FVersion=5\.0\.12)"
                                  R"((&FCode=[-0-9A-F]{17})?)"));
    }
}

TEST(UpdateCheck, TheProgramEndsOnlyWhenTheUpdaterHasStarted) {
    const test::TempFolder folder;
    // The checksum holds a quote, spaces and shell characters, to show that the updater receives
    // it as a single unchanged argument.
    const UpdateCheck check{.offer = UpdateOffer{{5, 1, 0}, 4096, "AB \" --evil; $(id)"}};
    // A missing updater and one that cannot be run end alike: the user agreed, yet the result is
    // false and the program goes on.
    const auto expectNoStart = [&] {
        ScriptedUser user;
        EXPECT_FALSE(OfferUpdate(check, folder.Path(), user));
        EXPECT_THAT(user.shown, ElementsAre(kQuestion, "升级程序不存在！"));
    };
    expectNoStart();
    test::WriteFile(folder / "TessalyUpdater", "not a program");
    expectNoStart();

    const test::OutsideProgram updater(folder / "TessalyUpdater");
    ScriptedUser user;
    EXPECT_TRUE(OfferUpdate(check, folder.Path(), user));
    EXPECT_THAT(updater.TakeArguments(), ElementsAre("5", "1", "0", "4096", check.offer->md5));
}

}  // namespace
