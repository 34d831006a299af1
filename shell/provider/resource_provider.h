#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/browser/resource.h"
#include "shell/printing/print_job.h"
#include "shell/printing/print_workers.h"
#include "shell/stores/web_file_store.h"

// The picture that stands for a missing one, among the program's own resources.
constexpr int kDefaultThumbnailResource = 500;

using platform::ResourceRequest;
using platform::ResourceResponse;

// Answers the addresses that never reach the network: the site's files, the pictures of the library and the
// gallery, and the print address.
class RequestDumpResourceProvider {
public:
    using Responder = std::function<void(ResourceResponse)>;

    // What these refer to must outlive the provider; the fonts must outlive the workers too.
    struct Sources {
        std::string siteAddress;
        std::filesystem::path filesFolder;
        const WebFileStore& webFiles;
        std::optional<platform::ByteView> defaultThumbnail;
        PrintEnvironment printing;
        PrintWorkers& workers;
    };

    explicit RequestDumpResourceProvider(Sources sources) : m_sources(std::move(sources)) {}

    // False passes the request on. Otherwise `respond` is called exactly once: for a print later, from its
    // worker, and for all else before this returns.
    bool OnRequest(const ResourceRequest& request, const Responder& respond) const;

private:
    bool ServeSiteFile(std::u16string_view name, const Responder& respond) const;
    bool ServePicture(std::u16string_view name, const Responder& respond) const;
    bool ServePrint(const ResourceRequest& request, const Responder& respond) const;
    std::optional<platform::Bytes> ReadPicture(std::u16string_view name) const;
    std::optional<platform::Bytes> ReadDefaultThumbnail() const;

    Sources m_sources;
};
