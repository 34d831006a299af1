#include "label/data/script.h"

#include "label/data/lua/libraries.h"
#include "label/data/lua/sandbox.h"

namespace vorlen {
namespace {

void PushJson(lua_State* state, const Json::Value& value);

void PushJsonObject(lua_State* state, const Json::Value& object) {
    lua_createtable(state, 0, static_cast<int>(object.size()));
    for (auto member = object.begin(); member != object.end(); ++member) {
        const char* nameEnd = nullptr;
        const char* name = member.memberName(&nameEnd);
        lua_pushlstring(state, name, static_cast<std::size_t>(nameEnd - name));
        PushJson(state, *member);
        lua_rawset(state, -3);
    }
}

// Keys count from 0, as in the JSON text, and stored scripts rely on it.
void PushJsonArray(lua_State* state, const Json::Value& array) {
    lua_createtable(state, static_cast<int>(array.size()), 1);
    for (auto item = array.begin(); item != array.end(); ++item) {
        PushJson(state, *item);
        lua_rawseti(state, -2, item.index());
    }
}

void PushJson(lua_State* state, const Json::Value& value) {
    luaL_checkstack(state, 3, nullptr);
    switch (value.type()) {
        case Json::nullValue: lua_pushnil(state); break;
        case Json::booleanValue: lua_pushboolean(state, value.asBool()); break;
        case Json::realValue: lua_pushnumber(state, value.asDouble()); break;
        case Json::stringValue: lua_pushstring(state, value.asCString()); break;
        case Json::arrayValue: PushJsonArray(state, value); break;
        case Json::objectValue: PushJsonObject(state, value); break;
        case Json::intValue:
        case Json::uintValue:
            if (value.isInt64())
                lua_pushinteger(state, value.asInt64());
            else  // too big for Lua's integers, and a float would lose digits
                lua_pushstring(state, value.asString().c_str());
            break;
    }
}

std::optional<std::string> CallFormat(lua::Sandbox& sandbox, std::string_view script,
                                      const Json::Value& record) {
    lua_State* state = sandbox.State();
    lua::OpenLibraries(state);
    PushJsonObject(state, record);

    sandbox.LimitMemory();  // only now: a record may hold a picture, and that is not the script's doing
    if (lua::LoadText(state, script, "=format") != LUA_OK) return std::nullopt;
    lua_call(state, 0, 0);
    lua_getglobal(state, "format");
    lua_insert(state, -2);
    lua_call(state, 1, 1);

    std::size_t length = 0;
    const char* text = lua_tolstring(state, -1, &length);
    if (!text) return std::nullopt;
    return std::string(text, length);
}

}  // namespace

std::optional<std::string> RunFormatScript(std::string_view script, const Json::Value& record,
                                           ScriptBudget& budget) {
    std::optional<std::string> text;
    budget.Spend(script, [&](ScriptBudget::Duration allowance) {
        lua::Sandbox sandbox(allowance);
        return sandbox.Run([&] { text = CallFormat(sandbox, script, record); });
    });
    return text;
}

}  // namespace vorlen
