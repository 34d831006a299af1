#include "shell/stores/web_file_store.h"

#include "paths/strings/wide_text.h"

namespace {

constexpr std::pair<std::u16string_view, std::string_view> kMimeTypes[] = {
    {u".html", "text/html"},  {u".htm", "text/html"},         {u".js", "application/javascript"},
    {u".css", "text/css"},    {u".jpe", "image/jpeg"},        {u".jpeg", "image/jpeg"},
    {u".jpg", "image/jpeg"},  {u".gif", "image/gif"},         {u".png", "image/png"},
    {u".bmp", "image/bmp"},   {u".svg", "image/svg+xml"},     {u".tif", "image/tiff"},
    {u".tiff", "image/tiff"}, {u".wasm", "application/wasm"},
};

}  // namespace

std::string_view MimeTypeForFile(std::u16string_view name) {
    for (const auto& [suffix, type] : kMimeTypes) {
        if (EndsWithNoCase(name, suffix)) return type;
    }
    return "application/octet-stream";
}

void WebFileStore::AddAll(const ResourceModule& library) {
    for (const WebFile& file : kWebFiles) AddWebResource(library, file.resource, file.name);
}

bool WebFileStore::AddWebResource(const ResourceModule& library, int id, std::u16string_view name) {
    const auto bytes = LoadHtmlResource(library, id);
    if (!bytes) return false;
    m_webFiles.emplace(name,
                       CHttpResourceData{std::string(MimeTypeForFile(name)), {bytes->begin(), bytes->end()}});
    return true;
}

const CHttpResourceData* WebFileStore::FindWebResource(std::u16string_view name) const {
    const auto found = m_webFiles.find(name);
    return found == m_webFiles.end() ? nullptr : &found->second;
}
