/*
 * Times the layout of ten short lines of Chinese, Latin and mixed text into glyph paths, the whole
 * set being one iteration, so the reported time is for ten lines and not for one.
 */
#include "bench/floor.h"
#include "paths/text/path_text_single_line.h"
#include "tests/support/fonts.h"

namespace {

// 25 characters each.
constexpr std::string_view kLines[] = {
    "收件人：王小明 Tel 138-0013-8000", "上海市浦东新区世纪大道100号环球金融中心28楼A",
    "Ship to: Jane Q. Example,",        "1600 Harbour Road, Unit 7",
    "寄件人：李华 Tel 0755-8888 6666",  "广东省深圳市南山区科技园南路55号创新大厦12层B",
    "Order 2026-000417 (3 pcs)",        "重量 2.50 kg 体积 30x20x15 cm",
    "Fragile, keep dry, top up",        "备注：易碎物品请轻拿轻放，工作日送货，签收前请验货",
};

void LayOutTenLines(benchmark::State& state) {
    // Fetched before the loop, so that the lookup is not timed.
    const PathLib::PathFont* font = test::Fonts().GetFont("");
    for (auto _ : state) {
        for (const std::string_view line : kLines) {
            PathLib::PathTextSingleLine text(font);
            text.Setup(line, {.size = 36});
            // Without a use of the nodes the compiler could drop the layout.
            benchmark::DoNotOptimize(text.Path().Nodes().data());
        }
    }
    ReportFloors(state);
}
BENCHMARK(LayOutTenLines)->Unit(benchmark::kMicrosecond);

}  // namespace
