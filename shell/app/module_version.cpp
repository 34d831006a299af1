#include "shell/app/module_version.h"

#include <fstream>

#include "paths/strings/md5.h"
#include "platform/files/folders.h"

ModuleVersion GetModuleVersion() {
    std::ifstream program(platform::ProgramFile(), std::ios::binary);
    MD5 digest;
    digest.UpdateFromStream(program);
    return {TESSALY_VERSION_NUMBERS, digest.HexDigest()};
}
