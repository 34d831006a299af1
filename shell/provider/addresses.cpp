#include "shell/provider/addresses.h"

#include "paths/strings/url_encoding.h"
#include "platform/base/unicode.h"
#include "shell/stores/web_file_store.h"

InterceptedAddress ReadAddress(std::string_view url, std::string_view siteAddress) {
    using Kind = InterceptedAddress::Kind;

    std::u16string address;
    UrlDecode(platform::ToUtf16(url.substr(0, url.find_first_of("?#"))), address);
    const std::u16string site = platform::ToUtf16(siteAddress);
    if (address == site && siteAddress == kDefaultSiteAddress) {
        return {Kind::SiteFile, std::u16string(kWebFiles[0].name)};
    }

    const struct {
        std::u16string_view prefix;
        Kind kind;
        bool whole;  // else a look-alike such as ".../printer" would print
    } prefixes[] = {
        {site, Kind::SiteFile, false},
        {u"https://thumb/", Kind::Picture, false},
        {u"https://localhost/print", Kind::Print, true},
    };
    for (const auto& [prefix, kind, whole] : prefixes) {
        const bool matches = whole ? address == prefix : address.starts_with(prefix);
        if (!prefix.empty() && matches) return {kind, address.substr(prefix.size())};
    }
    return {};
}
