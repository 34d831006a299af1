// What a label's script may use: nothing that reaches outside its state, and nothing that is not timed.
#pragma once

#include <lua.hpp>
#include <string_view>

namespace vorlen::lua {

// The base library without files, coroutine, table, string, math, utf8, and the clock functions of os.
void OpenLibraries(lua_State* state);

// Like luaL_loadbuffer, but timed, and for source text only: Lua does not verify compiled chunks.
int LoadText(lua_State* state, std::string_view text, const char* name);

}  // namespace vorlen::lua
