#include "label/data/lua/pattern_functions.h"

#include <algorithm>

#include "label/data/lua/pattern.h"
#include "label/data/lua/sandbox.h"

namespace vorlen::lua {
namespace {

constexpr int kSubject = 1, kPattern = 2, kStart = 3, kReplacement = 3;

bool TakeAnchor(std::string_view& pattern) {
    const bool anchored = pattern.starts_with('^');
    if (anchored) pattern.remove_prefix(1);
    return anchored;
}

// Scripts count from 1, or back from the end.
std::size_t StartOffset(lua_State* state, std::string_view subject) {
    const lua_Integer start = luaL_optinteger(state, kStart, 1);
    return static_cast<std::size_t>(
        std::max<lua_Integer>(start < 0 ? std::ssize(subject) + start : start - 1, 0));
}

int PushRange(lua_State* state, std::size_t start, std::size_t end) {
    lua_pushinteger(state, static_cast<lua_Integer>(start) + 1);
    lua_pushinteger(state, static_cast<lua_Integer>(end));
    return 2;
}

int NotFound(lua_State* state) {
    lua_pushnil(state);
    return 1;
}

int FindPlain(lua_State* state) {
    const std::string_view subject = CheckText(state, kSubject), text = CheckText(state, kPattern);
    for (std::size_t at = StartOffset(state, subject); at + text.size() <= subject.size(); ++at) {
        Sandbox::Step(state);
        if (subject.substr(at).starts_with(text)) return PushRange(state, at, at + text.size());
    }
    return NotFound(state);
}

int Search(lua_State* state, bool withRange) {
    const std::string_view subject = CheckText(state, kSubject);
    std::string_view pattern = CheckText(state, kPattern);
    const bool anchored = TakeAnchor(pattern);

    PatternMatcher matcher(state, subject, pattern);
    for (std::size_t at = StartOffset(state, subject); at <= subject.size(); ++at) {
        if (matcher.MatchAt(at)) {
            if (!withRange) return matcher.PushCaptures();
            const int pushed = PushRange(state, at, matcher.End());
            return pushed + (matcher.CaptureCount() > 0 ? matcher.PushCaptures() : 0);
        }
        if (anchored) break;
    }
    return NotFound(state);
}

// Its upvalues are the subject, the pattern and the end of the last match, which is -1 at first.
int NextMatch(lua_State* state) {
    const std::string_view subject = CheckText(state, lua_upvalueindex(1));
    const lua_Integer lastEnd = lua_tointeger(state, lua_upvalueindex(3));

    PatternMatcher matcher(state, subject, CheckText(state, lua_upvalueindex(2)));
    for (auto at = static_cast<std::size_t>(std::max<lua_Integer>(lastEnd, 0)); at <= subject.size(); ++at) {
        if (!matcher.MatchAt(at) || static_cast<lua_Integer>(matcher.End()) == lastEnd) continue;
        lua_pushinteger(state, static_cast<lua_Integer>(matcher.End()));
        lua_replace(state, lua_upvalueindex(3));
        return matcher.PushCaptures();
    }
    return 0;
}

void Append(luaL_Buffer& result, std::string_view text) {
    luaL_addlstring(&result, text.data(), text.size());
}

// A replacement text, with %0 to %9 and %%.
void AppendExpanded(lua_State* state, luaL_Buffer& result, const PatternMatcher& matcher) {
    const std::string_view text = CheckText(state, kReplacement);
    for (std::size_t i = 0; i < text.size(); ++i) {
        Sandbox::Step(state);
        const char escaped = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] != '%') {
            Append(result, text.substr(i, 1));
            continue;
        }
        ++i;
        if (escaped == '%') {
            Append(result, "%");
        } else if (escaped == '0') {
            Append(result, matcher.Text());
        } else if (escaped >= '1' && escaped <= '9') {
            matcher.PushCapture(escaped - '1');
            luaL_addvalue(&result);
        } else {
            luaL_error(state, "invalid use of '%%' in replacement string");
        }
    }
}

void AppendReplacement(lua_State* state, luaL_Buffer& result, const PatternMatcher& matcher) {
    if (lua_isstring(state, kReplacement)) return AppendExpanded(state, result, matcher);

    if (lua_istable(state, kReplacement)) {
        matcher.PushCapture(0);
        lua_gettable(state, kReplacement);
    } else {
        lua_pushvalue(state, kReplacement);
        lua_call(state, matcher.PushCaptures(), 1);
    }
    if (!lua_toboolean(state, -1)) {
        lua_pop(state, 1);
        return Append(result, matcher.Text());
    }
    if (!lua_isstring(state, -1))
        luaL_error(state, "invalid replacement value (a %s)", luaL_typename(state, -1));
    luaL_addvalue(&result);
}

}  // namespace

int Find(lua_State* state) {
    constexpr int kPlain = 4;
    const bool plain = lua_toboolean(state, kPlain) ||
                       CheckText(state, kPattern).find_first_of("^$*+?.([%-") == std::string_view::npos;
    return plain ? FindPlain(state) : Search(state, true);
}

int Match(lua_State* state) {
    return Search(state, false);
}

int GMatch(lua_State* state) {
    CheckText(state, kSubject);
    CheckText(state, kPattern);
    lua_settop(state, kPattern);
    lua_pushinteger(state, -1);
    lua_pushcclosure(state, &NextMatch, 3);
    return 1;
}

int GSub(lua_State* state) {
    const std::string_view subject = CheckText(state, kSubject);
    std::string_view pattern = CheckText(state, kPattern);
    const bool anchored = TakeAnchor(pattern);
    const lua_Integer most = luaL_optinteger(state, kReplacement + 1, LUA_MAXINTEGER);
    const bool usable = lua_isstring(state, kReplacement) || lua_istable(state, kReplacement) ||
                        lua_isfunction(state, kReplacement);
    luaL_argcheck(state, usable, kReplacement, "string/function/table expected");

    PatternMatcher matcher(state, subject, pattern);
    luaL_Buffer result;
    luaL_buffinit(state, &result);
    lua_Integer count = 0;
    std::size_t copied = 0;
    for (std::size_t at = 0; at <= subject.size() && count < most;) {
        // An empty match does not count where the last match ended.
        if (matcher.MatchAt(at) && (count == 0 || matcher.End() != copied)) {
            Append(result, subject.substr(copied, at - copied));
            AppendReplacement(state, result, matcher);
            ++count;
            at = copied = matcher.End();
        } else {
            ++at;
        }
        if (anchored) break;
    }
    Append(result, subject.substr(copied));
    luaL_pushresult(&result);
    lua_pushinteger(state, count);
    return 2;
}

}  // namespace vorlen::lua
