#pragma once

#include <filesystem>
#include <string>

// The section [Settings] of Tessaly.ini.
struct Settings {
    std::string siteAddress;  // Always with a scheme, a host and a trailing slash.
    // With an empty host no request leaves the machine.
    std::string serviceHost;
    std::string downloadHost;
};

Settings ReadSettings(const std::filesystem::path& file);
