#include "shell/stores/font_store.h"

#include "paths/strings/file_bytes.h"
#include "platform/archive/zip_reader.h"
#include "platform/base/ascii.h"
#include "platform/base/unicode.h"
#include "platform/system/font_files.h"

namespace {

constexpr int kFontZipResource = 3006;
constexpr int kDefaultFontResource = 3019;

// The largest Chinese fonts have some tens of megabytes; a zip that claims far more is damaged.
constexpr std::uint64_t kMaxFontBytes = 256 << 20;

}  // namespace

void FontStore::PublishAll(const ResourceModule& library,
                           const std::vector<std::filesystem::path>& fontFolders) {
    PublishFontResource(library);
    const platform::FontFiles installed(fontFolders);
    for (const BuiltInFont& font : std::span(kBuiltInFonts).subspan(1)) {
        for (const std::string_view name : {font.file, font.standIn}) {
            const auto file = installed.Find(name);
            if (file && PublishFontFile(*file, font)) break;
        }
    }
    PublishFontZip(library);
}

bool FontStore::PublishFontResource(const ResourceModule& library) {
    const auto bytes = LoadHtmlResource(library, kDefaultFontResource);
    return bytes && PublishBuiltIn(kBuiltInFonts[0], *bytes, /*isDefault=*/true);
}

// True once the name is taken, also by a file that turns out to be no font.
bool FontStore::PublishFontFile(const std::filesystem::path& file, const BuiltInFont& font) {
    const auto bytes = ReadFileBytes(file);
    return bytes && PublishBuiltIn(font, *bytes, /*isDefault=*/false);
}

bool FontStore::PublishFontZip(const ResourceModule& library) {
    constexpr std::string_view kExtension = ".ttf";
    const auto archive = LoadHtmlResource(library, kFontZipResource);
    auto zip = archive ? platform::ZipReader::Open(*archive) : std::nullopt;
    if (!zip) return false;

    for (const platform::ZipEntry& entry : zip->Entries()) {
        if (entry.size == 0 || !platform::AsciiLowerCase(entry.name).ends_with(kExtension)) continue;
        const std::u16string name =
            platform::ToUtf16(entry.name.substr(0, entry.name.size() - kExtension.size()));
        const auto bytes = entry.size <= kMaxFontBytes ? zip->Read(entry) : std::nullopt;
        if (!bytes || !Publish(name, *bytes)) return false;
        m_zipFontNames.push_back(name);
    }
    return true;
}

bool FontStore::PublishBuiltIn(const BuiltInFont& font, platform::ByteView bytes, bool isDefault) {
    const SharedBlob* blob = Publish(font.publishedName, bytes);
    if (blob) m_fontMap.AddFontFromMemory(font.family, blob->Data(), isDefault);
    return blob != nullptr;
}

const SharedBlob* FontStore::Publish(std::u16string_view name, platform::ByteView bytes) {
    auto blob = PublishSharedBlob(name, bytes);
    return blob ? m_fontBlobs.emplace_back(std::move(blob)).get() : nullptr;
}
