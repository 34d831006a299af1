/*
 * Finds the program's own file and the folders it works with, from environment variables, the
 * desktop's settings and fixed fallbacks. Environment values pass through Variable, so a relative
 * path there yields the fallback.
 */
#include "platform/files/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The desktop's convention: a variable that holds no absolute path counts as unset.
std::string Variable(const char* name, const std::string& unset) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : unset;
}

fs::path HomeFolder() {
    return Variable("HOME", "/");
}

std::vector<fs::path> SplitFolders(const std::string& list) {
    std::vector<fs::path> folders;
    std::istringstream stream(list);
    for (std::string folder; std::getline(stream, folder, ':');) {
        // Empty and relative entries are dropped: "/a::b:/c" gives /a and /c.
        if (folder.starts_with('/')) folders.emplace_back(folder);
    }
    return folders;
}

// The desktop keeps it as a line of the form XDG_DOCUMENTS_DIR="$HOME/文档".
fs::path ConfiguredDocumentsFolder() {
    constexpr std::string_view kStart = "XDG_DOCUMENTS_DIR=\"";
    constexpr std::string_view kHome = "$HOME";
    std::ifstream file(Variable("XDG_CONFIG_HOME", HomeFolder() / ".config") + "/user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(kStart)) continue;
        // In XDG_DOCUMENTS_DIR="$HOME/Docs" the start takes 19 characters and the last quote is at
        // index 29, so 10 are kept; with HOME=/home/u they become /home/u/Docs. If the closing
        // quote is missing, the subtraction wraps round and the rest of the line is kept.
        std::string folder = line.substr(kStart.size(), line.rfind('"') - kStart.size());
        if (folder.starts_with(kHome)) folder.replace(0, kHome.size(), HomeFolder());
        return folder;
    }
    return HomeFolder() / "Documents";
}

}  // namespace

fs::path ProgramFile() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error);
}

fs::path DocumentsFolder() {
    const fs::path folder = ConfiguredDocumentsFolder();
    std::error_code error;
    return fs::is_directory(folder, error) ? folder : HomeFolder();
}

std::vector<fs::path> ConfigFolders() {
    return SplitFolders(Variable("XDG_CONFIG_DIRS", "/etc/xdg"));
}

std::vector<fs::path> FontFolders() {
    return {fs::path(Variable("XDG_DATA_HOME", HomeFolder() / ".local/share")) / "fonts",
            HomeFolder() / ".fonts", "/usr/local/share/fonts", "/usr/share/fonts"};
}

std::optional<fs::path> RuntimeFolder() {
    const std::string base = Variable("XDG_RUNTIME_DIR", "");
    for (const std::string& folder :
         {base.empty() ? "" : base + "/tessaly", "/tmp/tessaly-" + std::to_string(geteuid())}) {
        // The result is ignored, since the folder may exist already; the checks below decide. For
        // the empty name both calls fail, which leads on to the folder in /tmp.
        mkdir(folder.c_str(), S_IRWXU);
        struct stat status;
        // lstat does not follow a link, so a link at this name is refused. Mode 0700 passes, 0750
        // does not.
        if (lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
            (status.st_mode & (S_IRWXG | S_IRWXO)) == 0) {
            return folder;
        }
    }
    return std::nullopt;
}

}  // namespace platform
