#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/descriptor.h"

constexpr std::string_view kLabelExtension = ".kdwx";

// What the page is told about a file or a folder.
struct ListedName {
    std::u16string name;
    std::string time;  // Of the last write, in UTC: "2024-03-05 08:00:00".
};

// Listings come in Chinese dictionary order. A missing folder has an empty one. A link is neither a
// category nor a label nor a picture, whatever it leads to.
using Listing = std::vector<ListedName>;

// A folder whose name begins with '.' is hidden, and never a category.
bool IsCategoryName(std::string_view folder);

Listing EnumCategories(const std::filesystem::path& root);
// The names are those of the labels, without the extension.
Listing EnumLabelFiles(const platform::Descriptor& category);
Listing EnumImageFiles(const std::filesystem::path& gallery);

// Also sees a label that is not listed because its extension is in capitals, as one from Windows may be.
bool HoldsLabels(const platform::Descriptor& category);

// A name as it stands in an address.
std::string AddressPart(std::u16string_view name);

// The address of the entry's picture. Its time is there only so that a changed picture gets a new address.
std::string PictureAddress(const std::string& folderAddress, const ListedName& entry);
