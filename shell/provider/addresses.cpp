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

    const std::pair<std::u16string_view, Kind> prefixes[] = {
        {site, Kind::SiteFile},
        {u"https://thumb/", Kind::Picture},
        {u"https://localhost/print", Kind::Print},
    };
    for (const auto& [prefix, kind] : prefixes) {
        if (!prefix.empty() && address.starts_with(prefix)) return {kind, address.substr(prefix.size())};
    }
    return {};
}
