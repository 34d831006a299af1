#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

struct _JSCContext;
struct _JSCValue;

namespace platform {

// Becomes an ArrayBuffer over `bytes`, uncopied. `owner` is kept until the script engine frees it.
struct ScriptBuffer {
    std::span<std::uint8_t> bytes;
    std::shared_ptr<void> owner;
};

using ScriptArgument = std::variant<std::nullptr_t, std::int32_t, std::string, ScriptBuffer>;

// A value of a page's script, kept alive. No method runs the page's own conversions.
class ScriptValue {
public:
    explicit ScriptValue(_JSCValue* value);

    // A string as UTF-8; the empty text for anything else.
    std::string AsText() const;
    // A number or boolean as 32 bits; 0 for anything else.
    std::int32_t AsInteger() const;
    // The bytes of an ArrayBuffer, good until the script runs on; none for anything else.
    std::string_view AsBytes() const;

    // Calls the value if it is a function. What it returns or throws is dropped.
    void Call(const std::vector<ScriptArgument>& arguments) const;

private:
    std::shared_ptr<_JSCValue> m_value;
};

using NativeFunction = std::function<std::string(std::span<const ScriptValue> arguments)>;

// The global object of a frame, for the moment in which it is furnished.
class ScriptGlobal {
public:
    explicit ScriptGlobal(_JSCContext* context) : m_context(context) {}

    void Define(const char* name, NativeFunction function) const;
    // Evaluates `source` to a function and calls it with these natives, which nobody else sees.
    void Run(const std::string& source, std::vector<NativeFunction> natives) const;

private:
    _JSCContext* m_context;
};

}  // namespace platform
