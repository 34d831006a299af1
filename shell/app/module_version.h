#pragma once

#include <string>

struct ModuleVersion {
    int major = 0;
    int minor = 0;
    int build = 0;
    std::string md5;  // Of the program file, in upper case.

    // As "5.0.0".
    std::string Text() const {
        return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(build);
    }
};

ModuleVersion GetModuleVersion();
