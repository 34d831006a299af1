#pragma once

#include <filesystem>
#include <string>

// The section [Settings] of Tessaly.ini.
struct Settings {
    std::string siteAddress;  // Always with a scheme, a host and a trailing slash.
    // With an empty host no request leaves the machine.
    std::string serviceHost;
    std::string downloadHost;
    // The authorities that vouch for the download host and the installer's signer. Empty: the system's.
    std::filesystem::path trustedCaFile;
};

Settings ReadSettings(const std::filesystem::path& file);
