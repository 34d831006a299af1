/*
 * Shares bytes through a file in the runtime folder. Publish writes the file, locks it and maps
 * it; Open maps it if the lock shows a living publisher. The publisher's object keeps the
 * descriptor, and with it the lock, until it is destroyed.
 */
#include "platform/system/shared_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/system/runtime_file.h"

namespace platform {

constexpr std::string_view kExtension = ".shm";

std::unique_ptr<SharedMemory> SharedMemory::Publish(std::string_view name,
                                                    std::initializer_list<ByteView> pieces) {
    auto memory = std::make_unique<SharedMemory>();
    memory->m_path = RuntimeFile(name, kExtension);
    // A leftover is removed, not truncated: some process may still have it mapped.
    unlink(memory->m_path.c_str());
    memory->m_file = Descriptor(memory->m_path, O_RDWR | O_CREAT | O_EXCL);

    // Written, not copied into a mapping, where a full file system would end the process.
    for (const ByteView piece : pieces) {
        if (!memory->m_file.WriteAll(piece)) return nullptr;
    }
    // The lock comes after the writing, so Open does not accept a block that is still incomplete.
    if (!TakeOwnership(memory->m_file) || !memory->Map(memory->m_file)) return nullptr;
    return memory;
}

std::unique_ptr<SharedMemory> SharedMemory::Open(std::string_view name) {
    const Descriptor file(RuntimeFile(name, kExtension), O_RDONLY);
    auto memory = std::make_unique<SharedMemory>();
    // The descriptor closes on return, but the mapping stays valid without it.
    if (!HasOwner(file) || !memory->Map(file)) return nullptr;
    return memory;
}

SharedMemory::~SharedMemory() {
    if (!m_view.empty()) munmap(m_view.data(), m_view.size());
    // Objects from Open have no descriptor and so leave the file alone.
    if (m_file) unlink(m_path.c_str());
}

bool SharedMemory::Map(const Descriptor& file) {
    const off_t size = lseek(file.Number(), 0, SEEK_END);
    if (size <= 0) return false;
    // MAP_PRIVATE allows writable pages even though Open's descriptor is read-only.
    void* const address = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, file.Number(), 0);
    if (address == MAP_FAILED) return false;
    m_view = {static_cast<std::uint8_t*>(address), static_cast<std::size_t>(size)};
    return true;
}

}  // namespace platform
