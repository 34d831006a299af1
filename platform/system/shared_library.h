#pragma once

#include <filesystem>
#include <memory>
#include <optional>

namespace platform {

// A library loaded at run time, and freed with its last copy.
class SharedLibrary {
public:
    // Says on the standard error stream why a library does not load.
    static std::optional<SharedLibrary> Load(const std::filesystem::path& path);

    // The exported function or object, or null: `Find<int(const char*)>("puts")`.
    template <typename T>
    T* Find(const char* symbol) const {
        return reinterpret_cast<T*>(FindAddress(symbol));
    }

private:
    explicit SharedLibrary(void* handle);
    void* FindAddress(const char* symbol) const;

    std::shared_ptr<void> m_handle;
};

}  // namespace platform
