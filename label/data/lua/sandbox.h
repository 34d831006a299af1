// A Lua state for a script that nobody has vouched for.
//
// - A broken bound is no Lua error, which pcall or a coroutine could catch. It is a C++ exception that passes
//   through Lua's frames; the state is never entered again, and its memory goes in one piece.
// - The collector never runs. It cannot be interrupted, and neither can the finalizers that it would call.
// - No object is large, so no instruction is long. For the library functions that can be, see libraries.h.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <lua.hpp>
#include <memory_resource>
#include <string_view>

namespace vorlen::lua {

class Sandbox {
public:
    // The limit is on this thread's processor time, so that a busy machine does not fail a sound script.
    explicit Sandbox(std::chrono::nanoseconds timeLimit);

    // Makes an empty state and runs `task` in protected mode and in the "C" locale. A Lua error just ends the
    // task; false when a bound ended it. Lua's errors jump over destructors, so the task must hold nothing
    // that needs one.
    bool Run(const std::function<void()>& task);

    // For the task.
    lua_State* State() const { return m_state; }
    void LimitMemory() { m_memoryLimited = true; }

    // For a native function's loop: counts one step, and does not return when the time is up.
    static void Step(lua_State* state);

private:
    static void* Allocate(void* sandbox, void* block, std::size_t oldSize, std::size_t newSize);
    static Sandbox& Of(lua_State* state);
    void CheckTime();

    const std::chrono::nanoseconds m_timeEnd;
    std::chrono::steady_clock::time_point m_nextTimeCheck;
    unsigned m_steps = 0;

    std::pmr::monotonic_buffer_resource m_memory;
    std::size_t m_allocated = 0;
    bool m_memoryLimited = false;

    lua_State* m_state = nullptr;
};

// A string argument of a native function.
inline std::string_view CheckText(lua_State* state, int index) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(state, index, &length);
    return {text, length};
}

inline void PushText(lua_State* state, std::string_view text) {
    lua_pushlstring(state, text.data(), text.size());
}

}  // namespace vorlen::lua
