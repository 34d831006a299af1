// The pattern functions of Lua 5.3, over the matcher that the sandbox can
// stop.
#pragma once

#include <lua.hpp>

namespace vorlen::lua {

int Find(lua_State* state);
int Match(lua_State* state);
int GMatch(lua_State* state);
int GSub(lua_State* state);

}  // namespace vorlen::lua
