/*
 * Asks about, makes and deletes files and folders, taking file system errors as error codes that
 * turn into a plain no. Deletion works from a folder down through its contents and back up, and
 * treats a link as a file at every level.
 */
#include "shell/library/disk.h"

namespace {

namespace fs = std::filesystem;

bool IsRealFolder(const fs::path& path) {
    return !IsLink(path) && IsFolder(path);
}

bool MakeFolder(const fs::path& path) {
    std::error_code error;
    return fs::create_directory(path, error) || Exists(path);
}

bool DeleteContents(const fs::path& folder, std::string_view sparedFolder = {}) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        // Hidden files go; only real folders are kept. The spared name counts at this level alone,
        // since the recursion below passes none.
        if ((name.starts_with('.') || name == sparedFolder) && IsRealFolder(*entry)) continue;
        if (!DeletePathRecursive(*entry)) return false;
    }
    return !error;
}

}  // namespace

bool Exists(const fs::path& path) {
    std::error_code error;
    // Looks at the link itself, so a link that leads nowhere still exists.
    return fs::exists(fs::symlink_status(path, error));
}

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool IsLink(const fs::path& path) {
    std::error_code error;
    return fs::is_symlink(path, error);
}

std::optional<BridgeResult> ProvideFolder(const fs::path& folder, std::u16string_view message) {
    if (!MakeFolder(folder.parent_path())) return BridgeResult::Failure(u"根目录不存在！");
    if (!MakeFolder(folder)) return BridgeResult::Failure(std::u16string(message));
    return std::nullopt;
}

bool DeleteFile(const fs::path& path) {
    std::error_code error;
    return !IsRealFolder(path) && fs::remove(path, error);
}

bool DeletePathRecursive(const fs::path& path) {
    if (!IsRealFolder(path)) return DeleteFile(path);
    std::error_code error;
    // A hidden folder left inside makes this remove fail, which returns false up through the
    // folders above.
    return DeleteContents(path) && fs::remove(path, error);
}

void ClearCacheFolder(const fs::path& cache) {
    if (IsRealFolder(cache)) DeleteContents(cache, "Local Storage");
}
