#include "label/data/lua/libraries.h"

#include <initializer_list>

#include "label/data/lua/pattern_functions.h"
#include "label/data/lua/sandbox.h"

namespace vorlen::lua {
namespace {

// Some sources compile in quadratic time, so the compiler has to come back for more. It resolves jumps
// without doing so, which only the length can bound: this is some thousands of lines.
constexpr std::size_t kMaxSourceBytes = 128 << 10;
constexpr std::size_t kSourcePieceBytes = 64;

const char* ReadPiece(lua_State* state, void* source, std::size_t* size) {
    Sandbox::Step(state);
    auto& rest = *static_cast<std::string_view*>(source);
    const std::string_view piece = rest.substr(0, kSourcePieceBytes);
    rest.remove_prefix(piece.size());
    *size = piece.size();
    return piece.data();
}

// Replaces the function in argument 1 by the pieces that it returns.
void GatherSource(lua_State* state) {
    luaL_Buffer source;
    luaL_buffinit(state, &source);
    for (;;) {
        lua_pushvalue(state, 1);
        lua_call(state, 0, 1);
        if (lua_isnil(state, -1) || CheckText(state, -1).empty()) break;
        luaL_addvalue(&source);
    }
    lua_pop(state, 1);
    luaL_pushresult(&source);
    lua_replace(state, 1);
}

int Load(lua_State* state) {
    constexpr int kEnvironment = 4;
    const bool hasEnvironment = !lua_isnone(state, kEnvironment);
    const char* name = luaL_optstring(state, 2, "=(load)");
    if (lua_isfunction(state, 1)) GatherSource(state);

    if (LoadText(state, CheckText(state, 1), name) != LUA_OK) {
        lua_pushnil(state);
        lua_insert(state, -2);
        return 2;
    }
    if (hasEnvironment) {
        lua_pushvalue(state, kEnvironment);
        lua_setupvalue(state, -2, 1);
    }
    return 1;
}

int Ignore(lua_State* state) {
    lua_pushinteger(state, 0);
    return 1;
}

// Lua's own loops in these functions run as often as the script says, out of the hook's sight. Each of the
// following stands in front of one, and has it as its upvalue.
int CallOriginal(lua_State* state) {
    return lua_tocfunction(state, lua_upvalueindex(1))(state);
}

// Repeating nothing takes no memory, so that bound does not end it.
int Repeat(lua_State* state) {
    if (CheckText(state, 1).empty() && (lua_isnoneornil(state, 3) || CheckText(state, 3).empty())) {
        luaL_checkinteger(state, 2);
        lua_settop(state, 1);
        return 1;
    }
    return CallOriginal(state);
}

// A proxy stands for a table and turns each access into a call, which the hook sees.
constexpr char kProxyType[] = "table proxy";

void Unwrap(lua_State* state) {
    lua_getuservalue(state, 1);
    lua_replace(state, 1);
}

constexpr luaL_Reg kProxyMethods[] = {
    {"__index", [](lua_State* state) { return Unwrap(state), lua_gettable(state, 1), 1; }},
    {"__newindex", [](lua_State* state) { return Unwrap(state), lua_settable(state, 1), 0; }},
    {"__len", [](lua_State* state) { return Unwrap(state), lua_len(state, 1), 1; }},
    {nullptr, nullptr},
};

int ThroughProxy(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    lua_newuserdata(state, 0);
    if (luaL_newmetatable(state, kProxyType)) luaL_setfuncs(state, kProxyMethods, 0);
    lua_setmetatable(state, -2);
    lua_pushvalue(state, 1);
    lua_setuservalue(state, -2);
    lua_replace(state, 1);
    return CallOriginal(state);
}

// table.move must know when source and target are one table, and it returns the target.
int Move(lua_State* state) {
    constexpr int kTarget = 5;
    lua_settop(state, kTarget);
    lua_pushvalue(state, lua_isnil(state, kTarget) ? 1 : kTarget);
    if (lua_rawequal(state, 1, kTarget)) {
        lua_pushnil(state);
        lua_replace(state, kTarget);
    }
    ThroughProxy(state);
    lua_settop(state, kTarget + 1);
    return 1;
}

// Leaves the library on top of the stack, for Replace and Remove.
void Open(lua_State* state, const char* name, lua_CFunction open) {
    lua_pushcfunction(state, open);
    lua_call(state, 0, 1);
    lua_pushvalue(state, -1);
    lua_setglobal(state, name);
}

void Replace(lua_State* state, std::initializer_list<luaL_Reg> functions) {
    for (const auto& [name, function] : functions) {
        lua_getfield(state, -1, name);
        lua_pushcclosure(state, function, 1);
        lua_setfield(state, -2, name);
    }
}

void Remove(lua_State* state, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        lua_pushnil(state);
        lua_setfield(state, -2, name);
    }
}

int OpenClock(lua_State* state) {
    luaopen_os(state);
    lua_newtable(state);
    for (const char* name : {"clock", "date", "difftime", "time"}) {
        lua_getfield(state, -2, name);
        lua_setfield(state, -2, name);
    }
    return 1;
}

}  // namespace

void OpenLibraries(lua_State* state) {
    const int top = lua_gettop(state);

    Open(state, "_G", &luaopen_base);
    Remove(state, {"dofile", "loadfile"});
    Replace(state, {{"load", &Load}, {"print", &Ignore}, {"collectgarbage", &Ignore}});

    Open(state, LUA_TABLIBNAME, &luaopen_table);
    Replace(state, {{"move", &Move}});
    for (const char* name : {"concat", "insert", "remove", "sort", "unpack"})
        Replace(state, {{name, &ThroughProxy}});

    Open(state, LUA_STRLIBNAME, &luaopen_string);
    Replace(state,
            {{"rep", &Repeat}, {"find", &Find}, {"match", &Match}, {"gmatch", &GMatch}, {"gsub", &GSub}});

    Open(state, LUA_COLIBNAME, &luaopen_coroutine);
    Open(state, LUA_MATHLIBNAME, &luaopen_math);
    Open(state, LUA_UTF8LIBNAME, &luaopen_utf8);
    Open(state, LUA_OSLIBNAME, &OpenClock);

    lua_settop(state, top);
}

int LoadText(lua_State* state, std::string_view text, const char* name) {
    if (text.size() <= kMaxSourceBytes) return lua_load(state, &ReadPiece, &text, name, "t");
    PushText(state, "chunk too long");
    return LUA_ERRSYNTAX;
}

}  // namespace vorlen::lua
