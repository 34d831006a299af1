#include "platform/browser/glib_support.h"

#include <webkit2/webkit2.h>

namespace platform::glib {
namespace {

using Variant = Handle<GVariant, g_variant_unref>;

GVariant* PackValue(std::int32_t value) {
    return g_variant_new_int32(value);
}

GVariant* PackValue(bool value) {
    return g_variant_new_boolean(value);
}

// As bytes, because a variant's string must be valid UTF-8 and ends at the first NUL.
GVariant* PackValue(const std::string& value) {
    return g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, value.data(), value.size(), 1);
}

ProcessMessage::Value UnpackValue(GVariant* value) {
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_INT32)) return g_variant_get_int32(value);
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN)) {
        return g_variant_get_boolean(value) != FALSE;
    }
    gsize size = 0;
    const void* bytes = g_variant_get_fixed_array(value, &size, 1);
    return size > 0 ? std::string(static_cast<const char*>(bytes), size) : std::string();
}

}  // namespace

void Post(std::function<void()> task) {
    using Task = decltype(task);
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
            (*static_cast<Task*>(data))();
            return G_SOURCE_REMOVE;
        },
        new Task(std::move(task)), [](gpointer data) { delete static_cast<Task*>(data); });
}

GVariant* Pack(const std::vector<ProcessMessage::Value>& values) {
    std::vector<GVariant*> children;
    for (const ProcessMessage::Value& value : values) {
        children.push_back(
            g_variant_new_variant(std::visit([](const auto& v) { return PackValue(v); }, value)));
    }
    return g_variant_new_array(G_VARIANT_TYPE_VARIANT, children.data(), children.size());
}

std::vector<ProcessMessage::Value> Unpack(GVariant* packed) {
    std::vector<ProcessMessage::Value> values;
    if (!packed || !g_variant_is_of_type(packed, G_VARIANT_TYPE("av"))) return values;
    for (gsize index = 0; index < g_variant_n_children(packed); ++index) {
        const Variant child(g_variant_get_child_value(packed, index));
        values.push_back(UnpackValue(Variant(g_variant_get_variant(child.get())).get()));
    }
    return values;
}

WebKitUserMessage* Write(const ProcessMessage& message) {
    return webkit_user_message_new(message.name.c_str(), Pack(message.values));
}

ProcessMessage Read(WebKitUserMessage* message) {
    return {webkit_user_message_get_name(message), Unpack(webkit_user_message_get_parameters(message))};
}

}  // namespace platform::glib
