#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/bytes.h"
#include "shell/stores/resource_module.h"

struct WebFile {
    int resource;
    std::u16string_view name;
};

// The files of the designer site that a resource library may hold. The first is the page.
inline constexpr WebFile kWebFiles[] = {
    {3001, u"demo.html"},
    {3002, u"BrixLocalDesign.js"},
    {3003, u"BrixLocalDesign.wasm"},
};

std::string_view MimeTypeForFile(std::u16string_view name);

struct CHttpResourceData {
    std::string m_mimeType;
    platform::Bytes m_data;
};

// The site's files that are served from memory. It is filled at start-up and only read from then on.
class WebFileStore {
public:
    // Copies those of `kWebFiles` that the library has.
    void AddAll(const ResourceModule& library);
    bool AddWebResource(const ResourceModule& library, int id, std::u16string_view name);

    // Null unless a file has exactly that name.
    const CHttpResourceData* FindWebResource(std::u16string_view name) const;

private:
    std::map<std::u16string, CHttpResourceData, std::less<>> m_webFiles;
};
