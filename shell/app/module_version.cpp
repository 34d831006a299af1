#include "shell/app/module_version.h"

#include <fstream>

#include "paths/strings/md5.h"
#include "platform/files/folders.h"

const ModuleVersion& GetModuleVersion() {
    static const ModuleVersion version = [] {
        std::ifstream program(platform::ProgramFile(), std::ios::binary);
        MD5 digest;
        digest.UpdateFromStream(program);
        return ModuleVersion{TESSALY_VERSION_NUMBERS, digest.HexDigest()};
    }();
    return version;
}
