#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// What travels between the main process and a page process: a name and typed values.
struct ProcessMessage {
    using Value = std::variant<std::int32_t, bool, std::string>;

    std::string name;
    std::vector<Value> values = {};

    // A value that is missing or of another type reads as zero, false or the empty text.
    std::int32_t Integer(std::size_t index) const { return Get<std::int32_t>(index); }
    bool Flag(std::size_t index) const { return Get<bool>(index); }
    std::string Text(std::size_t index) const { return Get<std::string>(index); }

private:
    template <typename T>
    T Get(std::size_t index) const {
        const T* value = index < values.size() ? std::get_if<T>(&values[index]) : nullptr;
        return value ? *value : T{};
    }
};

}  // namespace platform
