#include "label/data/lua/sandbox.h"

#include <clocale>
#include <cstring>
#include <new>

#include "platform/base/thread_time.h"

namespace vorlen::lua {
namespace {

// Garbage counts too, since nothing is collected.
constexpr std::size_t kMaxAllocatedBytes = 64 << 20;
// One string or table: 65,536 items, or a megabyte of text.
constexpr std::size_t kMaxObjectBytes = 1 << 20;
// Holds the libraries and a usual script.
constexpr std::size_t kFirstBufferBytes = 48 << 10;

constexpr unsigned kStepsPerTimeCheck = 16;

struct BoundBroken {};

// Lua's numbers, string order and letter classes follow the locale, which the toolkit has set.
class ClassicLocale {
public:
    ClassicLocale() = default;
    ClassicLocale(const ClassicLocale&) = delete;
    ~ClassicLocale() { freelocale(uselocale(m_previous)); }

private:
    const locale_t m_previous = uselocale(newlocale(LC_ALL_MASK, "C", nullptr));
};

int CallTask(lua_State* state) {
    const auto& task = *static_cast<const std::function<void()>*>(lua_touserdata(state, 1));
    task();
    return 0;
}

}  // namespace

Sandbox::Sandbox(std::chrono::nanoseconds timeLimit)
    : m_timeEnd(platform::ThreadTime() + timeLimit),
      m_nextTimeCheck(std::chrono::steady_clock::now() + timeLimit),
      m_memory(kFirstBufferBytes) {}

bool Sandbox::Run(const std::function<void()>& task) {
    const ClassicLocale locale;
    try {
        m_state = lua_newstate(&Allocate, this);
        lua_gc(m_state, LUA_GCSTOP, 0);
        // Coroutines inherit the hook. Calls count too, as native functions can call each other.
        const lua_Hook hook = [](lua_State* state, lua_Debug*) { Of(state).CheckTime(); };
        lua_sethook(m_state, hook, LUA_MASKCALL | LUA_MASKCOUNT, kStepsPerTimeCheck);

        lua_pushcfunction(m_state, &CallTask);
        lua_pushlightuserdata(m_state, const_cast<std::function<void()>*>(&task));
        lua_pcall(m_state, 1, 0, 0);
        return true;
    } catch (const BoundBroken&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void Sandbox::Step(lua_State* state) {
    Sandbox& sandbox = Of(state);
    if (++sandbox.m_steps % kStepsPerTimeCheck == 0) sandbox.CheckTime();
}

void* Sandbox::Allocate(void* sandbox, void* block, std::size_t oldSize, std::size_t newSize) {
    if (newSize == 0) return nullptr;
    if (block && newSize <= oldSize) return block;

    Sandbox& self = *static_cast<Sandbox*>(sandbox);
    if (self.m_memoryLimited) {
        if (newSize > kMaxObjectBytes) throw BoundBroken();
        self.m_allocated += newSize;
        if (self.m_allocated > kMaxAllocatedBytes) throw BoundBroken();
    }
    void* grown = self.m_memory.allocate(newSize);
    return block ? std::memcpy(grown, block, oldSize) : grown;
}

Sandbox& Sandbox::Of(lua_State* state) {
    void* sandbox = nullptr;
    lua_getallocf(state, &sandbox);
    return *static_cast<Sandbox*>(sandbox);
}

// Reading processor time is a system call. It cannot pass faster than the wall clock, which is cheap to read.
void Sandbox::CheckTime() {
    const auto now = std::chrono::steady_clock::now();
    if (now < m_nextTimeCheck) return;
    const auto left = m_timeEnd - platform::ThreadTime();
    if (left <= left.zero()) throw BoundBroken();
    m_nextTimeCheck = now + left;
}

}  // namespace vorlen::lua
