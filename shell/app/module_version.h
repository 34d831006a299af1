#pragma once

#include <string>

#include "shell/service/version.h"

struct ModuleVersion {
    int major = 0;
    int minor = 0;
    int build = 0;
    std::string md5;  // Of the program file, in upper case.

    VersionNumbers Numbers() const { return {major, minor, build}; }
    std::string Text() const { return VersionText(Numbers()); }
};

// The file is read at the first call only.
const ModuleVersion& GetModuleVersion();
