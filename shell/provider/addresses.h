#pragma once

#include <string>
#include <string_view>

// No outside site stands behind this one, so its root is the designer page from the resource library.
constexpr std::string_view kDefaultSiteAddress = "https://designer.tessaly.invalid/";

// What an address asks of the program. The hosts are names inside the browser: nothing listens on them.
struct InterceptedAddress {
    enum class Kind { None, SiteFile, Picture, Print };

    Kind kind = Kind::None;
    std::u16string name;  // What follows the prefix, decoded, without query or fragment.
};

// A site file is any address under `siteAddress`, whether or not the program has that file. The print
// address is that one alone.
InterceptedAddress ReadAddress(std::string_view url, std::string_view siteAddress);
