#include "shell/app/settings.h"

#include "platform/files/ini_file.h"
#include "shell/provider/addresses.h"

Settings ReadSettings(const std::filesystem::path& file) {
    const platform::IniFile ini(file);
    const auto read = [&](std::string_view key) { return ini.Get("Settings", key).value_or(""); };

    std::string site = read("SiteAddress");
    if (site.empty()) site = kDefaultSiteAddress;
    if (site.find("://") == site.npos) site.insert(0, "https://");
    // Without the slash, the prefix would also cover every host whose name goes on.
    if (!site.ends_with('/')) site += '/';

    std::filesystem::path trustedCaFile = read("TrustedCaFile");
    if (!trustedCaFile.empty()) trustedCaFile = file.parent_path() / trustedCaFile;
    return {site, read("ServiceHost"), read("DownloadHost"), trustedCaFile};
}
