/*
 * Publishes fonts through FontStore and reads them back by name with OpenSharedBlob. The fonts
 * come from a resource library and from folders on disk, and the store's own font map is checked
 * beside the published bytes. The last two tests leave the store out and work on a shared blob and
 * on the raw block beneath it.
 */
#include "shell/stores/font_store.h"

#include <gmock/gmock.h>

#include "platform/system/font_files.h"
#include "tests/support/files.h"
#include "tests/support/scoped_variable.h"

namespace {

using namespace std::string_view_literals;
using platform::AsBytes;
using platform::AsText;

class Fonts : public testing::Test {
protected:
    static std::string Installed(std::string_view fileName) {
        return test::ReadFile(platform::FontFiles(platform::FontFolders()).Find(fileName).value());
    }
    // A name that cannot be opened gives the word nothing, which tells it apart from an empty
    // font.
    static std::string Published(std::u16string_view name) {
        const auto blob = OpenSharedBlob(name);
        return blob ? std::string(AsText(blob->Data())) : "nothing";
    }

    // Declared before m_runtime, which takes its path, and so destroyed after it.
    test::TempFolder m_folder;
    test::ScopedVariable m_runtime{"XDG_RUNTIME_DIR", m_folder.Path()};
};

TEST_F(Fonts, ThePageAndTheRendererGetTheSameOnes) {
    const std::string serif = Installed("LiberationSerif-Regular.ttf");
    const std::string mono = Installed("LiberationMono-Regular.ttf");
    // The mono bytes tell this file from the serif one that could replace it, so getting mono back
    // for times.ttf shows that TIMES.TTF was found, in a subfolder and in another letter case.
    test::WriteFile(m_folder / "fonts/bought/TIMES.TTF", mono);
    test::WriteFile(m_folder / "fonts/LiberationSerif-Regular.ttf", serif);
    test::WriteFile(m_folder / "fonts/LiberationMono-Regular.ttf", mono);
    test::WriteFile(m_folder / "fonts/simsun.ttc", serif);
    test::WriteFile(m_folder / "fonts/simkai.ttf", "");

    FontStore store;
    store.PublishAll(ResourceModule::Load(RESOURCE_LIBRARY).value(),
                     {m_folder / "missing", m_folder / "fonts"});

    EXPECT_TRUE(Published(u"SourceHanSansCN-Regular.otf").starts_with("OTTO"));
    EXPECT_TRUE(Published(u"times.ttf") == mono) << "the font itself comes before its stand-in";
    EXPECT_TRUE(Published(u"cour.ttf") == mono);
    EXPECT_TRUE(Published(u"simsun.ttf") == serif);
    EXPECT_EQ(Published(u"simkai.ttf"), "nothing");
    EXPECT_THAT(store.ZipFontNames(), testing::ElementsAre(u"DejaVuSans", u"DejaVuSansMono", u"DejaVuSerif"));
    EXPECT_TRUE(Published(u"DejaVuSerif") == Installed("DejaVuSerif.ttf"));

    const PathLib::PathFontMap& map = store.FontMap();
    // Without this, two null fonts would pass the next comparison as equal.
    ASSERT_TRUE(map.GetFont("思源黑体"));
    EXPECT_EQ(map.GetFont("楷体"), map.GetFont("思源黑体"));
    EXPECT_NE(map.GetFont("宋体"), map.GetFont("思源黑体"));
}

TEST_F(Fonts, OfAZipOnlyTheFontsArePublished) {
    FontStore store;
    store.PublishAll(ResourceModule::Load(SMALL_LIBRARY).value(), {});
    EXPECT_THAT(store.ZipFontNames(), testing::ElementsAre(u"bold/Font"));
    EXPECT_EQ(Published(u"bold/Font"), "the font");
    EXPECT_FALSE(store.FontMap().GetFont("bold/Font"));
}

TEST_F(Fonts, AViewIsItsHoldersOwnAndOutlivesTheName) {
    auto published = PublishSharedBlob(u"../folder/字", AsBytes("font"));
    const auto view = OpenSharedBlob(u"../folder/字");
    ASSERT_TRUE(view);
    // The write lands in this holder's private copy: the publisher and later openers still read
    // the old text.
    view->Data()[0] = 'd';
    EXPECT_EQ(AsText(published->Data()), "font");
    EXPECT_EQ(Published(u"../folder/字"), "font");

    published.reset();
    EXPECT_EQ(AsText(view->Data()), "dont");
    EXPECT_TRUE(std::filesystem::is_empty(m_folder / "tessaly"));
}

TEST_F(Fonts, ABlockIsReadOnlyAsFarAsItGoes) {
    // Four little-endian bytes give the length of what follows: 2 yields ab of abc, while 4 asks
    // for more than the 3 bytes there. The sv suffix keeps the zero bytes in the literals.
    const std::pair<std::string_view, std::string_view> blocks[] = {
        {"\2\0\0\0abc"sv, "ab"},
        {"\4\0\0\0abc"sv, "nothing"},
        {"\xFF\xFF\xFF\xFFxyz"sv, "nothing"},
        {"\0\0"sv, "nothing"},
    };
    for (const auto& [block, expected] : blocks) {
        const auto memory = platform::SharedMemory::Publish("Tessaly_a", {AsBytes(block)});
        EXPECT_EQ(Published(u"a"), expected);
    }
}

}  // namespace
