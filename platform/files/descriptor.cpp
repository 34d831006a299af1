#include "platform/files/descriptor.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

Descriptor::Descriptor(const std::filesystem::path& path, int flags)
    : m_number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}

Descriptor::~Descriptor() {
    if (m_number >= 0) close(m_number);
}

bool Descriptor::WriteAll(ByteView bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(m_number, bytes.data(), bytes.size()));
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace platform
