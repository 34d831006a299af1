/*
 * Tests the string helpers: UTF-8 and UTF-16 conversion, URL and Base64 coding, nonces, MD5 and
 * whole-file reading. The cases concentrate on ill-formed or cut-off input and on what the output
 * holds after a failure. Each test stands alone, and the file test works in its own temporary
 * folder.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "paths/strings/base64.h"
#include "paths/strings/file_bytes.h"
#include "paths/strings/md5.h"
#include "paths/strings/nonce.h"
#include "paths/strings/url_encoding.h"
#include "paths/strings/wide_text.h"
#include "tests/support/files.h"

namespace {

using platform::AsBytes;
using platform::ToBytes;

TEST(WideText, ConvertsBothWaysAndReplacesWhatIsIllFormed) {
    EXPECT_EQ(Utf8StringToWide("aé中😀"), u"aé中😀");
    EXPECT_EQ(WideToUtf8Bytes(u"aé中😀"), ToBytes("aé中😀"));
    // Each byte that cannot belong to a valid sequence becomes its own U+FFFD, so ED A0 80, an
    // encoded surrogate, gives three. E4 B8 is a correct start that breaks off and gives only one.
    EXPECT_EQ(Utf8ToWide("\xC0\xAF|\xED\xA0\x80|\xF4\x90|\xE4\xB8"),
              u"\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD|\uFFFD");
    EXPECT_EQ(WideToUtf8(u"\xDC00|\xD800"), "\uFFFD|\uFFFD");
    EXPECT_FALSE(Utf8ToWideChars(""));

    EXPECT_TRUE(EndsWithNoCase(u"CAFÉ.PNG", u"é.png"));
    EXPECT_TRUE(EndsWithNoCase(u"", u""));
    EXPECT_FALSE(EndsWithNoCase(u"png", u".png"));
}

TEST(UrlEncoding, EncodesAndDecodes) {
    struct Case {
        bool (*convert)(std::u16string_view, std::u16string&);
        std::u16string_view text;
        bool succeeds;
        std::u16string_view result;
    };
    // Encoding stops at an unpaired surrogate and keeps what came before it. Decoding a bad escape
    // hands back the whole input, with even its "+" left as it was, while a character outside
    // ASCII gives an empty result. Empty input counts as a failure.
    const Case kCases[] = {
        {UrlEncode, u"aZ9 /-é😀", true, u"aZ9%20%2F%2D%C3%A9%F0%9F%98%80"},
        {UrlEncode, u"a\xDC00z", false, u"a"},
        {UrlEncode, u"a\xD800", false, u"a"},
        {UrlDecode, u"%2f%2F+%E4%B8%AD", true, u"// 中"},
        {UrlDecode, u"a+%4", false, u"a+%4"},
        {UrlDecode, u"%zz", false, u"%zz"},
        {UrlDecode, u"a中", false, u""},
        {UrlDecode, u"", false, u""},
    };
    for (const Case& c : kCases) {
        // The old content shows that the result is overwritten even when the conversion fails.
        std::u16string result = u"old";
        EXPECT_EQ(c.convert(c.text, result), c.succeeds) << WideToUtf8(c.text);
        EXPECT_EQ(result, c.result);
    }
}

TEST(Base64, MatchesRfc4648AndBreaksLines) {
    EXPECT_EQ(Base64Encode(AsBytes("f")), "Zg==");
    EXPECT_EQ(Base64Encode(AsBytes("fooba")), "Zm9vYmE=");
    // 56 bytes make exactly one full line of 76 characters, and no line break follows it. With 58,
    // the first 57 fill the line and the last byte starts a new one.
    EXPECT_EQ(Base64Encode(platform::Bytes(56)), std::string(75, 'A') + "=");
    EXPECT_EQ(Base64Encode(platform::Bytes(58)), std::string(76, 'A') + "\r\nAA==");

    platform::Bytes bytes;
    // The byte is added after each check, so bytes holds exactly size bytes in the body and
    // lengths 0 to 255 are all tried.
    for (int size = 0; size < 256; bytes.push_back(size++ * 37))
        EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
    // Missing padding is accepted. In the next case the lone final character carries only six
    // bits, too few for a byte, and is dropped.
    EXPECT_EQ(Base64Decode("Zm9vYmE"), ToBytes("fooba"));
    EXPECT_EQ(Base64Decode("Zm9vY"), ToBytes("foo"));
    // Characters outside the alphabet are not skipped but count as zero bits, so four of them give
    // three zero bytes.
    EXPECT_EQ(Base64Decode("\xFF*!?"), platform::Bytes(3));
}

TEST(Nonce, DoesNotRepeat) {
    std::set<std::string> nonces;
    for (int i = 0; i < 100; ++i) nonces.insert(MakeNonce());
    EXPECT_EQ(nonces.size(), 100u);
    EXPECT_THAT(nonces, testing::Each(testing::MatchesRegex("[0-9a-zA-Z]{10}")));
}

TEST(Md5, MatchesPublishedDigestsWhereverTheMessageIsSplit) {
    // The 56-byte message has no room left in its 64-byte block for the padding and length, so it
    // needs a second one. The 80-byte one passes a block boundary in the text itself.
    const std::pair<std::string_view, std::string_view> kVectors[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215EF0796A20BCAAAE116D3876C664A"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& [message, digest] : kVectors) {
        for (std::size_t split = 0; split <= message.size(); ++split) {
            MD5 md5;
            md5.Update(AsBytes(message.substr(0, split)));
            // Finalize in mid-message must not disturb the state: the later Update carries on, and
            // HexDigest needs no second Finalize.
            md5.Finalize();
            md5.Update(AsBytes(message.substr(split)));
            EXPECT_EQ(md5.HexDigest(), digest);
        }
    }
}

TEST(FileBytes, AreReadAndHashedWhole) {
    const test::TempFolder folder;
    const std::string content(1'000'000, 'a');
    // Written under a UTF-16 name and read below under a UTF-8 one; both must lead to the same
    // file.
    test::WriteFile(folder / u"文件", content);
    test::WriteFile(folder / "empty", "");

    EXPECT_EQ(ReadFileBytes(folder / "文件"), ToBytes(content));
    // An empty file is refused just like a missing one or a folder.
    for (const char* name : {"empty", "missing", "."}) EXPECT_FALSE(ReadFileBytes(folder / name)) << name;

    std::ifstream stream(folder / "文件", std::ios::binary);
    MD5 md5;
    md5.UpdateFromStream(stream);
    EXPECT_EQ(md5.HexDigest(), "7707D6AE4E027C70EEA2A935C2296F21");
    // UpdateFromStream closes the stream it was given, so the caller cannot go on reading from it.
    EXPECT_FALSE(stream.is_open());
}

}  // namespace
