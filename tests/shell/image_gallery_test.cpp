/*
 * Uploads and deletes pictures through ImageGallery in a temporary files folder, then compares the
 * answers, their listings and the files on disk.
 */
#include "shell/library/image_gallery.h"

#include "tests/shell/library_fixture.h"

namespace {

using namespace std::string_literals;
using test::Column;
using test::Said;
using testing::ElementsAre;
using testing::MatchesRegex;

class Gallery : public test::FilesFolderTest {
protected:
    const ImageGallery m_gallery{m_files};
};

TEST_F(Gallery, AChangeAnswersWithTheNewListing) {
    const auto uploaded = Column(m_gallery.UploadImage("data:image/jpeg;base64,aGVsbG8=").data, "FName");
    ASSERT_THAT(uploaded, ElementsAre(MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\.jpeg")));
    EXPECT_EQ(test::ReadFile(m_files / "UserImages" / uploaded[0]), "hello");

    // The gif and the folder named like a picture are not listed, so two entries remain below: the
    // upload and 图.JPG, whose upper-case extension is accepted.
    for (const char* name : {"图.JPG", "a.gif", "folder.png/a.png"})
        test::WriteFile(m_files / "UserImages" / name, "x");
    // A missing picture is no error; the answer still carries the listing.
    EXPECT_EQ(m_gallery.DeleteImage(u"missing.png").data.size(), 2u);
    const BridgeResult result = m_gallery.DeleteImage(platform::ToUtf16(uploaded[0]));
    EXPECT_EQ(Said(result), "0 成功");
    EXPECT_THAT(Column(result.data, "FUrl"),
                ElementsAre(MatchesRegex("https://thumb/icon/%E5%9B%BE%2EJPG\\?time=[0-9]{14}")));
}

TEST_F(Gallery, ARefusalSaysWhyAndChangesNothing) {
    test::WriteFile(m_files / "UserImages/a.png", "x");
    test::WriteFile(m_files / "outside.png", "x");
    const auto before = Snapshot();
    // No bytes after the comma, a type in capitals and gif all get the same refusal.
    for (const char* url :
         {"data:image/png;base64,", "data:image/PNG;base64,eA==", "data:image/gif;base64,eA=="}) {
        EXPECT_EQ(Said(m_gallery.UploadImage(url)), "99999 图片格式不支持") << url;
    }
    EXPECT_EQ(Said(m_gallery.DeleteImage(u"")), "-100 图片名称不能为空！");
    // The s suffix keeps the trailing null, without which a.png would be a valid name.
    for (const auto& name : {u"../outside.png"s, u"a.png\0"s, (m_files / "outside.png").u16string()}) {
        EXPECT_EQ(Said(m_gallery.DeleteImage(name)), "-101 图片名称格式不正确！");
    }
    // A file as the root cannot hold a gallery folder.
    EXPECT_EQ(Said(ImageGallery(m_files / "outside.png").UploadImage("data:image/bmp;base64,eA==")),
              "500 图库目录不存在！");
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
