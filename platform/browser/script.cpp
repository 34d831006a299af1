/*
 * Carries values and calls between a page's script and native code, over JavaScriptCore's GLib
 * interface. Calls into native code arrive in CallNative, which wraps the arguments as
 * ScriptValue, runs the stored function and hands its text back as a script string. Calls the
 * other way go through Invoke, once the MakeValue overload for its type has turned each C++
 * argument into a script value.
 */
#include "platform/browser/script.h"

#include <jsc/jsc.h>

#include "platform/browser/glib_support.h"

namespace platform {
namespace {

using Value = glib::Object<JSCValue>;

Value MakeValue(JSCContext* context, std::nullptr_t) {
    return Value(jsc_value_new_null(context));
}

Value MakeValue(JSCContext* context, std::int32_t number) {
    return Value(jsc_value_new_number(context, number));
}

Value MakeValue(JSCContext* context, const std::string& text) {
    // The engine would turn a text with one bad byte into an empty one.
    const glib::String repaired(g_utf8_validate_len(text.data(), text.size(), nullptr)
                                    ? nullptr
                                    : g_utf8_make_valid(text.data(), std::ssize(text)));
    // A zero byte inside the text also fails the check above and is replaced, so the C string
    // passed here is not cut short at it.
    return Value(jsc_value_new_string(context, repaired ? repaired.get() : text.c_str()));
}

Value MakeValue(JSCContext* context, const ScriptBuffer& buffer) {
    // The heap copy shares `owner`, so the bytes live until the engine calls the deleter, however
    // soon the caller's buffer goes.
    return Value(jsc_value_new_array_buffer(
        context, buffer.bytes.data(), buffer.bytes.size(),
        [](gpointer kept) { delete static_cast<ScriptBuffer*>(kept); }, new ScriptBuffer(buffer)));
}

JSCValue* CallNative(GPtrArray* values, gpointer function) {
    std::vector<ScriptValue> arguments;
    for (gpointer value : std::span(values->pdata, values->len)) {
        arguments.emplace_back(JSC_VALUE(value));
    }
    JSCContext* context = jsc_context_get_current();
    // A C++ exception must not unwind through the engine's C frames, so it becomes a script
    // exception that the page can catch.
    try {
        return MakeValue(context, (*static_cast<NativeFunction*>(function))(arguments)).release();
    } catch (const std::exception& error) {
        jsc_context_throw(context, error.what());
        return jsc_value_new_undefined(context);
    }
}

// The function moves to the heap because the script may call it long after this returns; the
// engine deletes it with the function object.
Value MakeFunction(JSCContext* context, const char* name, NativeFunction function) {
    return Value(jsc_value_new_function_variadic(
        context, name, G_CALLBACK(&CallNative), new NativeFunction(std::move(function)),
        [](gpointer data) { delete static_cast<NativeFunction*>(data); }, JSC_TYPE_VALUE));
}

void Invoke(JSCValue* function, const std::vector<Value>& arguments) {
    std::vector<JSCValue*> pointers;
    for (const Value& argument : arguments) pointers.push_back(argument.get());
    const Value result(jsc_value_function_callv(function, pointers.size(), pointers.data()));
    // An exception left in the context would still be pending for whatever runs there next.
    jsc_context_clear_exception(jsc_value_get_context(function));
}

}  // namespace

ScriptValue::ScriptValue(JSCValue* value) : m_value(glib::Share(value)) {}

std::string ScriptValue::AsText() const {
    if (!jsc_value_is_string(m_value.get())) return {};
    const glib::Data data(jsc_value_to_string_as_bytes(m_value.get()));
    gsize size = 0;
    const auto* text = static_cast<const char*>(data ? g_bytes_get_data(data.get(), &size) : "");
    return size > 0 ? std::string(text, size) : std::string();
}

std::int32_t ScriptValue::AsInteger() const {
    JSCValue* value = m_value.get();
    // The type is tested first because converting an object would run its valueOf. So true gives
    // 1, while the string "5" gives 0.
    return jsc_value_is_number(value) || jsc_value_is_boolean(value) ? jsc_value_to_int32(value) : 0;
}

std::string_view ScriptValue::AsBytes() const {
    if (!jsc_value_is_array_buffer(m_value.get())) return {};
    gsize size = 0;
    const void* bytes = jsc_value_array_buffer_get_data(m_value.get(), &size);
    return {static_cast<const char*>(bytes), size};
}

void ScriptValue::Call(const std::vector<ScriptArgument>& arguments) const {
    if (!jsc_value_is_function(m_value.get())) return;
    JSCContext* context = jsc_value_get_context(m_value.get());
    std::vector<Value> values;
    for (const ScriptArgument& argument : arguments) {
        values.push_back(std::visit([&](const auto& a) { return MakeValue(context, a); }, argument));
    }
    Invoke(m_value.get(), values);
}

void ScriptGlobal::Define(const char* name, NativeFunction function) const {
    jsc_context_set_value(m_context, name, MakeFunction(m_context, name, std::move(function)).get());
}

// `source` must evaluate to a function, such as "(function(a, b) { ... })", as the result is
// called without a test. The natives become its arguments in their order in the vector.
void ScriptGlobal::Run(const std::string& source, std::vector<NativeFunction> natives) const {
    const Value function(jsc_context_evaluate(m_context, source.data(), std::ssize(source)));
    std::vector<Value> values;
    for (NativeFunction& native : natives) {
        values.push_back(MakeFunction(m_context, nullptr, std::move(native)));
    }
    Invoke(function.get(), values);
}

}  // namespace platform
