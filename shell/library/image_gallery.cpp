/*
 * Keeps uploaded pictures in one folder and answers uploads and deletions with a fresh listing. An
 * upload passes from the check of the data URL's type through decoding to a durable write under a
 * new random name. Deletion and reading start from a name that the caller gives, which is checked
 * first.
 */
#include "shell/library/image_gallery.h"

#include "paths/strings/base64.h"
#include "platform/base/ascii.h"
#include "platform/base/random.h"
#include "platform/files/below.h"
#include "platform/files/durable.h"
#include "shell/library/disk.h"
#include "shell/library/listing.h"
#include "shell/library/name_check.h"

namespace {

std::string NewGuidString() {
    std::string guid;
    for (int i = 0; i < 16; ++i) {
        auto byte = platform::RandomBelow(256);
        // The masks keep the low bits: 0xAB in byte 6 becomes 0x4B, and 0xFF in byte 8 becomes
        // 0xBF.
        if (i == 6) byte = 0x40 | (byte & 0x0F);  // The marks of a random GUID: its version and its variant.
        if (i == 8) byte = 0x80 | (byte & 0x3F);
        // Leaves groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) guid += '-';
        guid += platform::HexByte(byte);
    }
    return guid;
}

}  // namespace

BridgeResult ImageGallery::GetUserImages() const {
    Json::Value pictures(Json::arrayValue);
    for (const ListedName& picture : EnumImageFiles(m_folder)) {
        Json::Value& item = pictures.append({});
        item["FName"] = platform::ToUtf8(picture.name);
        item["FUrl"] = PictureAddress("https://thumb/icon", picture);
    }
    return BridgeResult::Success(std::move(pictures));
}

BridgeResult ImageGallery::UploadImage(std::string_view dataUrl) const {
    for (const std::string type : {"png", "jpg", "jpeg", "bmp"}) {
        const std::string beginning = "data:image/" + type + ";base64,";
        // Something must follow the beginning, which is 22 characters long for PNG, so an empty
        // picture is refused. Case matters in the comparison.
        if (dataUrl.size() > beginning.size() && dataUrl.starts_with(beginning)) {
            return Store("." + type, Base64Decode(dataUrl.substr(beginning.size())));
        }
    }
    return {BridgeResult::kBadArguments, u"图片格式不支持"};
}

BridgeResult ImageGallery::DeleteImage(std::u16string_view name) const {
    if (auto refusal = NameCheck().Existing(u"图片", name).Refusal()) {
        // An empty name has a code of its own; the other refusals share -101.
        return {name.empty() ? -100 : -101, refusal->msg};
    }
    DeleteFile(m_folder / platform::ToUtf8(name));
    return GetUserImages();
}

std::optional<platform::Bytes> ImageGallery::ReadImage(std::u16string_view name) const {
    const auto file = VisibleRelativePath(name);
    return file ? platform::ReadFileBelow(platform::OpenFolder(m_folder), *file) : std::nullopt;
}

BridgeResult ImageGallery::Store(std::string_view extension, platform::ByteView bytes) const {
    if (auto failure = ProvideFolder(m_folder, u"图库目录不存在！")) return *failure;
    // Fail keeps an existing picture from being overwritten, should the new name be taken.
    if (!platform::WriteFileDurably(m_folder / NewGuidString().append(extension), bytes,
                                    platform::IfExists::Fail)) {
        return BridgeResult::Failure(u"保存图片出错！");
    }
    return GetUserImages();
}
