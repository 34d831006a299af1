#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/base/bytes.h"
#include "shell/bridge_result.h"

// The flat folder of pictures that the page uploads once and then places into labels. A change answers
// with the new listing.
class ImageGallery {
public:
    explicit ImageGallery(const std::filesystem::path& filesFolder) : m_folder(filesFolder / "UserImages") {}

    BridgeResult GetUserImages() const;
    // Takes a PNG, JPEG or BMP as "data:image/png;base64,...", and names the file itself.
    BridgeResult UploadImage(std::string_view dataUrl) const;
    BridgeResult DeleteImage(std::u16string_view name) const;

    std::optional<platform::Bytes> ReadImage(std::u16string_view name) const;

private:
    BridgeResult Store(std::string_view extension, platform::ByteView bytes) const;

    std::filesystem::path m_folder;
};
