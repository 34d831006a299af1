#pragma once

#include <glib-object.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/handle.h"
#include "platform/browser/process_message.h"

struct _WebKitUserMessage;

// Shared by the two sides of the browser layer; nothing outside this folder includes it.
namespace platform::glib {

template <typename T>
using Object = Handle<T, g_object_unref>;
using Data = Handle<GBytes, g_bytes_unref>;
using Error = Handle<GError, g_error_free>;
using String = Handle<char, g_free>;

template <typename T>
Object<T> Share(T* object) {
    return Object<T>(static_cast<T*>(g_object_ref(object)));
}

inline std::string Text(const char* text) {
    return text ? text : "";
}

// Connects a lambda, which lives as long as the connection. It takes the signal's own parameters,
// the emitting object first, and returns a gboolean where the signal has a result.
template <typename Result, typename... Parameters>
gulong Connect(gpointer object, const char* signal, std::function<Result(Parameters...)> handler) {
    using Handler = decltype(handler);
    const auto call = +[](Parameters... arguments, gpointer data) -> Result {
        return (*static_cast<Handler*>(data))(arguments...);
    };
    return g_signal_connect_data(
        object, signal, G_CALLBACK(call), new Handler(std::move(handler)),
        [](gpointer data, GClosure*) { delete static_cast<Handler*>(data); }, GConnectFlags{});
}

template <typename Lambda>
gulong Connect(gpointer object, const char* signal, Lambda handler) {
    return Connect(object, signal, std::function(std::move(handler)));
}

// Runs `task` on the main thread, later and in order. May be called from any thread.
void Post(std::function<void()> task);

// Returns a floating reference.
GVariant* Pack(const std::vector<ProcessMessage::Value>& values);
std::vector<ProcessMessage::Value> Unpack(GVariant* packed);

// Returns a floating reference.
_WebKitUserMessage* Write(const ProcessMessage& message);
ProcessMessage Read(_WebKitUserMessage* message);

}  // namespace platform::glib
