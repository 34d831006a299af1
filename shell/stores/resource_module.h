#pragma once

#include <filesystem>
#include <optional>

#include "platform/base/bytes.h"
#include "platform/system/shared_library.h"
#include "shell/stores/resource_table.h"

// The numbered files embedded in the program or in a resource library.
class ResourceModule {
public:
    // Only a program that embeds resources can call this.
    static ResourceModule Program() { return {kTessalyResources, std::nullopt}; }
    // Nothing when the file is no resource library. The library is freed with the module.
    static std::optional<ResourceModule> Load(const std::filesystem::path& library);

    // The bytes last as long as the module.
    friend std::optional<platform::ByteView> LoadHtmlResource(const ResourceModule& module, int id);

private:
    ResourceModule(const EmbeddedResource* table, std::optional<platform::SharedLibrary> library)
        : m_table(table), m_library(std::move(library)) {}

    const EmbeddedResource* m_table;
    std::optional<platform::SharedLibrary> m_library;
};
