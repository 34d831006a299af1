/*
 * Opens files by path or within an open folder, and owns the resulting number until destruction. A
 * failed open leaves -1, which the destructor skips and Duplicate passes on.
 */
#include "platform/files/descriptor.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

bool IsOnePart(const std::filesystem::path& name) {
    // A trailing slash leaves filename() empty, so "a/" is refused just as "a/b" is.
    return !name.empty() && name == name.filename() && name != "." && name != "..";
}

Descriptor::Descriptor(const std::filesystem::path& path, int flags)
    : m_number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}

Descriptor::Descriptor(const Descriptor& folder, const std::filesystem::path& name, int flags)
    : m_number(IsOnePart(name) ? openat(folder.m_number, name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, 0666)
                               : -1) {}

Descriptor::~Descriptor() {
    if (m_number >= 0) close(m_number);
}

Descriptor Descriptor::Duplicate() const {
    return Descriptor(m_number < 0 ? -1 : fcntl(m_number, F_DUPFD_CLOEXEC, 0));
}

bool Descriptor::WriteAll(ByteView bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(m_number, bytes.data(), bytes.size()));
        if (written <= 0) return false;
        // A write may take only part of the bytes, so the rest goes round again.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace platform
