#include "shell/library/listing.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "paths/strings/url_encoding.h"
#include "platform/base/ascii.h"
#include "platform/base/unicode.h"
#include "platform/files/below.h"
#include "platform/files/listing.h"
#include "platform/system/collation.h"

namespace {

using platform::EntryKind;
using platform::ListFolder;

std::string TimeText(std::time_t time) {
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[80];
    std::snprintf(text, sizeof text, "%4d-%02d-%02d %02d:%02d:%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

Listing Sorted(const std::vector<platform::FolderEntry>& entries, std::string_view droppedSuffix = {}) {
    Listing listing;
    for (const auto& [name, modified] : entries) {
        listing.push_back(
            {platform::ToUtf16(name.substr(0, name.size() - droppedSuffix.size())), TimeText(modified)});
    }
    std::ranges::sort(listing, platform::CollateLess, &ListedName::name);
    return listing;
}

bool IsPictureName(std::string_view name) {
    const std::string lower = platform::AsciiLowerCase(name);
    return lower.ends_with(".jpg") || lower.ends_with(".jpeg") || lower.ends_with(".png") ||
           lower.ends_with(".bmp");
}

}  // namespace

bool IsCategoryName(std::string_view folder) {
    return !folder.starts_with('.');
}

Listing EnumCategories(const std::filesystem::path& root) {
    return Sorted(ListFolder(platform::OpenFolder(root), EntryKind::Folder, IsCategoryName));
}

Listing EnumLabelFiles(const platform::Descriptor& category) {
    const auto isLabel = [](std::string_view name) { return name.ends_with(kLabelExtension); };
    return Sorted(ListFolder(category, EntryKind::File, isLabel), kLabelExtension);
}

Listing EnumImageFiles(const std::filesystem::path& gallery) {
    return Sorted(ListFolder(platform::OpenFolder(gallery), EntryKind::File, IsPictureName));
}

bool HoldsLabels(const platform::Descriptor& category) {
    const auto isLabel = [](std::string_view name) {
        return platform::AsciiLowerCase(name).ends_with(kLabelExtension);
    };
    return !ListFolder(category, EntryKind::File, isLabel).empty();
}

std::string AddressPart(std::u16string_view name) {
    std::u16string encoded;
    UrlEncode(name, encoded);
    return platform::ToUtf8(encoded);
}

std::string PictureAddress(const std::string& folderAddress, const ListedName& entry) {
    std::string address = folderAddress + "/" + AddressPart(entry.name) + "?time=";
    std::ranges::copy_if(entry.time, std::back_inserter(address), platform::IsAsciiDigit);
    return address;
}
