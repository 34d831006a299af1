#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "paths/fonts/path_font_map.h"
#include "platform/files/folders.h"
#include "shell/stores/built_in_fonts.h"
#include "shell/stores/resource_module.h"
#include "shell/stores/shared_blob.h"

// Every font, held once, in shared memory: the renderer's faces and the page's buffers lie over the same
// bytes. It is filled at start-up, before there is a page or a print job, and only read from then on.
class FontStore {
public:
    // What fails is left out. Nothing refers to the library afterwards.
    void PublishAll(const ResourceModule& library,
                    const std::vector<std::filesystem::path>& fontFolders = platform::FontFolders());

    const PathLib::PathFontMap& FontMap() const { return m_fontMap; }
    // The fonts of the library's font zip, which only the page uses.
    const std::vector<std::u16string>& ZipFontNames() const { return m_zipFontNames; }

private:
    bool PublishFontResource(const ResourceModule& library);
    bool PublishFontFile(const std::filesystem::path& file, const BuiltInFont& font);
    bool PublishFontZip(const ResourceModule& library);
    bool PublishBuiltIn(const BuiltInFont& font, platform::ByteView bytes, bool isDefault);
    const SharedBlob* Publish(std::u16string_view name, platform::ByteView bytes);

    std::vector<std::unique_ptr<SharedBlob>> m_fontBlobs;
    std::vector<std::u16string> m_zipFontNames;
    PathLib::PathFontMap m_fontMap;  // Last, so that the faces go before their bytes.
};
