#pragma once

#include <filesystem>
#include <utility>

#include "platform/base/bytes.h"

namespace platform {

// A name that cannot lead out of the folder that it is looked up in.
bool IsOnePart(const std::filesystem::path& name);

// An open file, closed with its owner and never inherited by a child process.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : m_number(number) {}
    // A file that `flags` creates gets the permissions that the umask allows.
    Descriptor(const std::filesystem::path& path, int flags);
    // An entry of an open folder, by a name of one part, and never through a symbolic link.
    Descriptor(const Descriptor& folder, const std::filesystem::path& name, int flags);
    Descriptor(Descriptor&& other) noexcept : m_number(std::exchange(other.m_number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(m_number, other.m_number);
        return *this;
    }
    ~Descriptor();

    explicit operator bool() const { return m_number >= 0; }
    int Number() const { return m_number; }

    // Another number for the same open file.
    Descriptor Duplicate() const;

    bool WriteAll(ByteView bytes) const;

private:
    int m_number = -1;
};

}  // namespace platform
