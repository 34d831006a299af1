/*
 * Runs a table of addresses through ReadAddress with one site prefix and compares the kind and the
 * name that come back.
 */
#include "shell/provider/addresses.h"

#include <gtest/gtest.h>

namespace {

using Kind = InterceptedAddress::Kind;

TEST(Addresses, EachKindIsToldByItsPrefixAndThePrintAddressOnlyWhole) {
    const std::string site = "https://a.example/";
    // For Print the path must match whole once query and fragment are cut and escapes decoded:
    // %70rint reads as print, while print%20 ends in a space and misses. Host and scheme count to
    // the letter. For Picture and SiteFile the name is what follows the prefix, decoded:
    // sub/demo%2Ehtml becomes sub/demo.html.
    const struct {
        std::string url;
        Kind kind;
        std::u16string name;
    } cases[] = {
        {"https://localhost/print", Kind::Print, u""},
        {"https://localhost/print?x=1#top", Kind::Print, u""},
        {"https://localhost/%70rint", Kind::Print, u""},
        {"https://localhost/printXYZ", Kind::None, u""},
        {"https://localhost/print/", Kind::None, u""},
        {"https://localhost/print/label", Kind::None, u""},
        {"https://localhost/print%20", Kind::None, u""},
        {"https://localhost/prin", Kind::None, u""},
        {"https://LOCALHOST/print", Kind::None, u""},
        {"http://localhost/print", Kind::None, u""},
        {"https://thumb/user/c/a?time=1", Kind::Picture, u"user/c/a"},
        {"https://thumb/", Kind::Picture, u""},
        {"https://thumb", Kind::None, u""},
        {"https://a.example/sub/demo%2Ehtml", Kind::SiteFile, u"sub/demo.html"},
        {"https://a.example/print", Kind::SiteFile, u"print"},
        {"https://a.example", Kind::None, u""},
    };
    for (const auto& [url, kind, name] : cases) {
        const InterceptedAddress address = ReadAddress(url, site);
        EXPECT_EQ(address.kind, kind) << url;
        EXPECT_EQ(address.name, name) << url;
    }
}

}  // namespace
