#pragma once

#include <filesystem>
#include <utility>

#include "platform/base/bytes.h"

namespace platform {

// An open file, closed with its owner and never inherited by a child process.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : m_number(number) {}
    // A file that `flags` creates gets the permissions that the umask allows.
    Descriptor(const std::filesystem::path& path, int flags);
    Descriptor(Descriptor&& other) noexcept : m_number(std::exchange(other.m_number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(m_number, other.m_number);
        return *this;
    }
    ~Descriptor();

    explicit operator bool() const { return m_number >= 0; }
    int Number() const { return m_number; }

    bool WriteAll(ByteView bytes) const;

private:
    int m_number = -1;
};

}  // namespace platform
