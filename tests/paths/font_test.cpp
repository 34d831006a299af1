/*
 * Tests glyph outlines, advances, error texts, the font map's fallback and use from several
 * threads, all on real font files. Glyph measurements are on a scale of 1000 to the type size,
 * with y growing downwards. A failing call returns an empty or false result and leaves its reason
 * in LastError, so the order of the calls matters wherever that text is checked.
 */
#include <gtest/gtest.h>

#include <thread>

#include "paths/strings/wide_text.h"
#include "paths/text/path_text_multi_line.h"
#include "tests/paths/ink.h"
#include "tests/support/files.h"
#include "tests/support/fonts.h"

namespace PathLib {
namespace {

TEST(Font, GivesOutlinesOnTheBaselineInEachStyle) {
    const PathFont& font = *test::Fonts().GetFont("Arial");
    const auto plain = font.GetGlyphPath('H');
    const Rect ink = InkOf(plain->path);
    EXPECT_NEAR(plain->advance, 722, 1);  // The published width of Arial's H.
    // H stands on the baseline, so its lower edge shows that the baseline is at y = 1000.
    EXPECT_NEAR(ink.y + ink.height, 1000, 0.01);
    // The path opens with a Close ahead of its first MoveTo, so code that walks the nodes cannot
    // expect a MoveTo first.
    EXPECT_EQ(plain->path.Nodes()[0].GetKind(), PathNode::Kind::Close);
    EXPECT_EQ(plain->path.Nodes()[1].GetKind(), PathNode::Kind::MoveTo);

    const auto bold = font.GetGlyphPath('H', {.bold = true});
    // Bold adds 1000 / 32 = 31.25 to the ink and the same to the advance, which keeps the gap
    // between letters.
    EXPECT_NEAR(InkOf(bold->path).width - ink.width, 31.25, 0.1);
    EXPECT_NEAR(bold->advance - plain->advance, 31.25, 0.1);

    const auto italic = font.GetGlyphPath('H', {.italic = true});
    // The slant moves a point sideways by half its height, so the top ends up height / 2 further
    // right than the foot. The advance stays as it was.
    EXPECT_NEAR(InkOf(italic->path).width - ink.width, ink.height / 2, 0.1);
    EXPECT_EQ(italic->advance, plain->advance);

    const auto space = font.GetGlyphPath(' ', {.bold = true});
    EXPECT_TRUE(space->path.IsEmpty());
    // A glyph without ink gets no bold widening: 278, not 309.25.
    EXPECT_NEAR(space->advance, 278, 1);
}

TEST(Font, GivesPostScriptOutlinesWhoseContoursEndInACurve) {
    const PathFont& font = *test::Fonts().GetFont("思源黑体");
    for (const char32_t character : std::u32string_view(U"aeoCS038.。心")) {
        EXPECT_TRUE(font.GetGlyphPath(character)) << static_cast<int>(character);
    }
}

TEST(Font, SaysWhyItFails) {
    PathFont font(1000);
    PathData path;
    std::vector<PathData> paths;
    EXPECT_FALSE(font.LoadFromMemory(platform::AsBytes("not a font")));
    EXPECT_FALSE(font.GetLineHeight());
    EXPECT_FALSE(font.GetGlyphPaths('a', 'b', paths));
    EXPECT_EQ(font.LastError(), "m_pFace is NULL.");

    ASSERT_TRUE(font.LoadFromFile(test::kMonoFontFile));
    EXPECT_EQ(font.GetCharAdvance('i')->width, 600);
    EXPECT_FALSE(font.GetCharAdvance(U'中'));
    EXPECT_EQ(font.LastError(), "FT_Get_Char_Index failed.");
    EXPECT_TRUE(font.GetGlyphPaths('}', 0x9F, paths));
    EXPECT_EQ(paths.size(), 2u);  // The rest are control characters.

    // The first text has a null pointer and the second points to an empty string; they give
    // different errors. The third ends in a lead byte with nothing after it.
    const std::pair<std::string_view, std::string_view> kCases[] = {
        {{}, "text can't be NULL."}, {"", "text can't be empty."}, {"a\xC3", "UTF8ToUnicode failed."}};
    for (const auto& [text, error] : kCases) {
        EXPECT_FALSE(font.TextToPath(0, 0, text, 10, path));
        EXPECT_EQ(font.LastError(), error);
    }
    EXPECT_TRUE(path.IsEmpty());

    font.Close();
    EXPECT_FALSE(font.GetGlyphPath('i'));
}

TEST(Font, WithoutALineHeightSetsTextUnscaledAndLaysOutNone) {
    // A table's entry in the directory holds its tag, its checksum and its offset.
    std::string file = test::ReadFile(test::kMonoFontFile);
    // Skips the tag and checksum, eight bytes, then reads the offset with its highest byte first:
    // 00 00 01 2C gives 300. The zeros replace as many bytes as they cover, so the offsets of
    // other tables stay right.
    const auto erase = [&](const char* table, int first, int count) {
        std::size_t offset = 0;
        for (const unsigned char byte : file.substr(file.find(table) + 8, 4)) offset = offset << 8 | byte;
        file.replace(offset + first, count, count, '\0');
    };
    erase("hhea", 4, 6);  // The ascents, descents and line gaps.
    // FreeType turns to these ascents, descents and line gap when those in hhea are zero, so both
    // sets must go.
    erase("OS/2", 68, 10);

    PathFont font(1000);
    ASSERT_TRUE(font.LoadFromMemory(platform::AsBytes(file)));
    PathData path;
    EXPECT_FALSE(font.LayoutText({}, {}, "H", 10, path));
    EXPECT_EQ(font.LastError(), "m_pFace->size->metrics.height <= 0.0.");
    EXPECT_TRUE(font.TextToPath(0, 0, "H", 10, path));
    // Size 10 has no effect without a line height: the outline is the one GetGlyphPath gives.
    EXPECT_TRUE(path == font.GetGlyphPath('H')->path);
}

TEST(FontMap, FallsBackToTheDefaultUntilThatIsReplaced) {
    const std::string file = test::ReadFile(test::kMonoFontFile);
    PathFontMap map;
    EXPECT_EQ(map.GetFont("a"), nullptr);
    ASSERT_TRUE(map.AddFontFromMemory("a", platform::AsBytes(file), true));
    ASSERT_TRUE(map.AddFontFromMemory("b", platform::AsBytes(file), false));
    // A failed load under a name in use must leave the earlier font there, as the next two checks
    // show.
    EXPECT_FALSE(map.AddFontFromMemory("a", platform::AsBytes("broken"), false));
    EXPECT_NE(map.GetFont("b"), map.GetFont("a"));
    // Names are case-sensitive, so "B" is unknown and gets the default.
    EXPECT_EQ(map.GetFont("B"), map.GetFont("a"));

    // Replacing the default with a font that isn't one leaves the map without a fallback.
    ASSERT_TRUE(map.AddFontFromMemory("a", platform::AsBytes(file), false));
    EXPECT_EQ(map.GetFont("B"), nullptr);
    EXPECT_TRUE(map.RemoveFont("a"));
    EXPECT_FALSE(map.RemoveFont("a"));
}

TEST(Font, GivesEightThreadsThePathsItGivesOne) {
    // More characters in all than the font keeps, so threads also meet while it forgets them.
    const auto layOut = [](int page) {
        std::u16string text;
        // Pages start 500 characters apart but hold 700, so neighbours share 200 and threads ask
        // for the same glyphs.
        for (int i = 0; i < 700; ++i) text += static_cast<char16_t>(u'一' + page * 500 + i);
        PathTextMultiLine layout(test::Fonts().GetFont(""));
        layout.Setup(WideToUtf8(text),
                     {.autoSize = false, .bold = page % 4 == 0, .size = 20, .box = {300, 300}});
        return layout.Path();
    };
    std::array<PathData, 8> paths;
    {
        std::vector<std::jthread> threads;
        for (int page = 0; page < 8; ++page) threads.emplace_back([&, page] { paths[page] = layOut(page); });
    }
    for (int page = 0; page < 8; ++page) {
        EXPECT_FALSE(paths[page].IsEmpty());
        EXPECT_TRUE(paths[page] == layOut(page)) << page;
    }
}

}  // namespace
}  // namespace PathLib
