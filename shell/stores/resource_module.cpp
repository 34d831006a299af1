#include "shell/stores/resource_module.h"

std::optional<ResourceModule> ResourceModule::Load(const std::filesystem::path& library) {
    const auto loaded = platform::SharedLibrary::Load(library);
    const auto* table = loaded ? loaded->Find<const EmbeddedResource>("kTessalyResources") : nullptr;
    if (!table) return std::nullopt;
    return ResourceModule(table, loaded);
}

std::optional<platform::ByteView> LoadHtmlResource(const ResourceModule& module, int id) {
    for (const EmbeddedResource* resource = module.m_table; resource->id != 0; ++resource) {
        if (resource->id == id) return platform::ByteView(resource->begin, resource->end);
    }
    return std::nullopt;
}
