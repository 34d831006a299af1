/*
 * Composes a sheet and a thumbnail from labels whose format scripts loop without end, and checks
 * that both come back within ten seconds of thread time.
 */
#include <gtest/gtest.h>

#include "label/document.h"
#include "platform/base/thread_time.h"
#include "platform/json/json.h"
#include "tests/support/fonts.h"
#include "tests/support/label_archive.h"

namespace vorlen {
namespace {

using namespace std::chrono_literals;

// A sheet of 100 x 100 labels, each with `count` different scripts that never end.
platform::Bytes RunawaySheet(int count) {
    Json::Value paper = test::MakePaper(100, 100, 203);
    paper["row"] = paper["column"] = 100;
    for (int i = 0; i < count; ++i) {
        Json::Value& text = paper["elements"].append(test::JsonOf(
            R"({"type": 7, "x": 0, "y": 0, "width": 100, "height": 100, "fontSize": 100, "autoSize": false,
                "text": "own", "dataSource": "n", "formatType": 1})"));
        // The number follows a Lua comment sign, so the scripts differ in text but not in
        // behaviour, and a result kept for one text cannot serve the next.
        text["format"] = "while true do end --" + std::to_string(i);
    }
    return test::MakeLabelArchive(paper);
}

TEST(HostileScripts, DoNotHoldUpASheetOrAThumbnail) {
    Json::Value records;
    for (int i = 0; i < 100 * 100; ++i) records[i]["n"] = i;
    const std::string data = platform::StyledJson(records);

    // One script on 10,000 cells must still end with code 0. With 200 scripts there are two
    // million values to work out, and the sheet has to give up with -3.
    for (const auto& [scripts, code] : {std::pair{1, 0}, std::pair{200, -3}}) {
        KDWContext label(&test::Fonts());
        ASSERT_EQ(label.LoadLabel(RunawaySheet(scripts)), 0);

        auto start = platform::ThreadTime();
        label.ComposeSheet(false, data, false);
        EXPECT_EQ(label.m_errorCode, code);
        EXPECT_LT(platform::ThreadTime() - start, 10s);

        start = platform::ThreadTime();
        EXPECT_TRUE(label.RenderBitmap(true, true, "{}"));
        EXPECT_LT(platform::ThreadTime() - start, 10s);
    }
}

}  // namespace
}  // namespace vorlen
