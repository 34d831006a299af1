/*
 * Runs format scripts in the bounded Lua and checks what they receive and may return, what they
 * cannot reach, how they are stopped, and that library functions still behave as in plain Lua.
 * RunBody wraps a body into the format function and gives it a new ScriptBudget; tests of a shared
 * budget or of a whole chunk call RunFormatScript themselves. A script that fails, is stopped or
 * returns something other than a string or number gives an empty optional, so several tests take
 * care to tell these apart.
 */
#include "label/data/script.h"

#include <gtest/gtest.h>

#include <ctime>
#include <lua.hpp>

#include "platform/base/handle.h"
#include "platform/json/json.h"

namespace vorlen {
namespace {

// The chunk only defines the global format, which is then called with the record. Everything is on
// one line, so a body that ended in a Lua comment would swallow the closing "end".
std::string Script(const std::string& body) {
    return "function format(r) " + body + " end";
}

std::optional<std::string> RunBody(const std::string& body, const Json::Value& record = {}) {
    ScriptBudget budget;
    return RunFormatScript(Script(body), record, budget);
}

// The same in a Lua that nobody has changed.
std::string RunInPlainLua(const std::string& body) {
    // The body runs as a bare chunk here, so its own return leaves the result on top of the stack.
    // The text is copied into the returned string before the handle closes the state that owns it.
    const platform::Handle<lua_State, lua_close> state(luaL_newstate());
    luaL_openlibs(state.get());
    EXPECT_FALSE(luaL_dostring(state.get(), body.c_str()));
    return luaL_tolstring(state.get(), -1, nullptr);
}

// Processor time, not wall time, so a busy machine does not make the limits below fail.
double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

TEST(Script, GetsTheRecordAndGivesAStringOrANumber) {
    // "ean" needs more than 32 bits, and "big" is beyond Lua's largest integer,
    // 9223372036854775807; both must keep all their digits.
    Json::Value record =
        *platform::ParseJson(R"({"name":"A", "qty":2, "ean":6901234567892, "big":18446744073709551615,
                                                  "price":3.0, "list":[10, null, {"ok":true}], "none":null})");
    // A picture of this size must still fit within the script's memory limit.
    record["picture"] = std::string(5'000'000, 'A');
    // Lists keep their JSON index, so r.list[0] is 10, and null reads as nil. pcall calls error
    // directly, so 'caught' gets no position in front. The loop adds up the digits of 1 to 100000:
    // 9 + 180 + 2700 + 36000 + 450000 + 6 = 488895, which also shows that an honest loop of that
    // length is allowed to finish.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"return r.name .. '-' .. r.qty", "A-2"},
        {"return r.ean .. ' ' .. r.big", "6901234567892 18446744073709551615"},
        {"return r.price", "3.0"},
        {"return #r.picture", "5000000"},
        {"return r.list[0] .. tostring(r.list[1]) .. tostring(r.list[2].ok) .. tostring(r.none)",
         "10niltruenil"},
        {"print('x') collectgarbage() return os.date('!%Y', 0) .. utf8.char(0x4E2D) .. math.floor(2.5)",
         "1970中2"},
        {"return coroutine.wrap(function() coroutine.yield(select(2, pcall(error, 'caught'))) end)()",
         "caught"},
        {"local n = 0 for i = 1, 100000 do n = n + #tostring(i) end return n", "488895"},
        {"return nil", std::nullopt},
        {"return true", std::nullopt},
        {"return {}", std::nullopt},
        {"error('no')", std::nullopt},
        {"return (", std::nullopt},
    };
    for (const auto& [body, text] : cases) EXPECT_EQ(RunBody(body, record), text) << body;

    ScriptBudget budget;
    // This chunk runs without error but never defines format.
    EXPECT_FALSE(RunFormatScript("other = 1", record, budget));
}

TEST(Script, ReachesNothingOutside) {
    // type() turns a missing name into the string "nil". Returning the nil itself would look the
    // same as a failed script.
    for (const std::string name :
         {"io", "package", "debug", "require", "dofile", "loadfile", "os.execute", "os.exit", "os.getenv",
          "os.remove", "os.rename", "os.setlocale", "os.tmpname"})
        EXPECT_EQ(RunBody("return type(" + name + ")"), "nil") << name;
    // Compiled code is refused even when the mode 'b' asks for it; load then gives nil.
    EXPECT_EQ(RunBody("return type(load(string.dump(format), 'x', 'b'))"), "nil");

    ScriptBudget budget;
    // The same holds for a whole script: compiled code made by one run must not be accepted as the
    // source of another.
    const std::string compiled =
        RunBody("return string.dump(load('function format() return 1 end'))").value();
    EXPECT_FALSE(RunFormatScript(compiled, {}, budget));
}

TEST(Script, NoneGetsRoundTheBounds) {
    // spin never ends. huge is empty but claims a length near the largest integer, so a table
    // function that walks the claimed length would hardly ever finish.
    const std::string prelude =
        "local function spin() while true do end end "
        "local huge = setmetatable({}, {__len = function() return math.maxinteger - 1 end}) ";
    // The first bodies try to catch the stop with pcall, error handlers, coroutines and
    // finalizers. Others stay inside a single library call, such as a pattern that backtracks, a
    // huge table.move or a sort of long equal strings, where no Lua instruction runs in between.
    // Some load the compiler: load(os.time) gets another number from each call and so never sees
    // the end of its source. The last ones use up memory or the stack.
    for (const char* body : {
             "spin()",
             "while true do pcall(spin) end",
             "xpcall(spin, spin)",
             "xpcall(error, spin)",
             "while true do coroutine.resume(coroutine.create(spin)) end",
             "for i = 1, 1e9 do setmetatable({}, {__gc = spin}) collectgarbage() end",
             "pcall(string.find, ('a'):rep(40), ('a*'):rep(40) .. 'b')",
             "local _ = ('a'):rep(40):gsub(('a?'):rep(40) .. ('a'):rep(40) .. 'b', '')",
             "for _ in ('a'):rep(99):gmatch(('.-'):rep(20) .. 'b') do end",
             "local _ = ('('):rep(1e6):match('%b()')",
             "local _ = ('a'):rep(1e6):find(('a'):rep(5e5) .. 'b', 1, true)",
             "table.move({}, 1, math.maxinteger - 1, 2)",
             "table.insert(huge, 1, 0)",
             "table.remove(huge, 1)",
             "local s, t = ('\\0'):rep(1e6), {} for i = 1, 6e4 do t[i] = s end table.sort(t)",
             "assert(load('return x' .. (' or x'):rep(2e5)))",
             "while true do load('while x do ' .. ('break '):rep(2e4) .. 'end') end",
             "load(os.time)",
             "pcall(string.rep, 'x', 1 << 30)",
             "local s = 'x' while true do pcall(function() s = s .. s end) end",
             "local t while true do t = {t, ('x'):rep(1e5)} end",
             "local function deeper() return 1 + deeper() end pcall(deeper)",
         }) {
        // Compiles the body without running it. A syntax error also gives an empty optional and
        // would otherwise pass below as a script that was stopped.
        ASSERT_TRUE(RunBody("if false then " + prelude + body + " end return 0"))
            << "does not compile: " << body;
        const double start = ProcessorSeconds();
        // 'survived' comes back only if the script caught its own stop and carried on.
        EXPECT_FALSE(RunBody(prelude + body + " return 'survived'")) << body;
        EXPECT_LT(ProcessorSeconds() - start, 5) << body;
    }
    // A finalizer that would spin must not cost a script its result. Repeating an empty string
    // costs nothing, whatever the count.
    EXPECT_EQ(RunBody(prelude + "setmetatable({}, {__gc = spin}) return (''):rep(math.maxinteger)"), "");
}

TEST(Script, AWholeSheetSharesOneBudget) {
    const double start = ProcessorSeconds();
    ScriptBudget budget;
    for (int cell = 0; cell < 100; ++cell) {
        // This loop sits outside any function, so the limit must already hold while the chunk is
        // being run, before format is looked up. Stopping it must leave enough budget for the
        // short script that follows.
        ASSERT_FALSE(RunFormatScript("while true do end", {}, budget));
        ASSERT_EQ(RunFormatScript(Script("return 1"), {}, budget), "1");
    }

    // Each of these keeps its own bound.
    const std::string slow = "local t = os.clock() while os.clock() < t + 0.1 do end return ";
    // Run in full, these 10,000 scripts would take 0.1 seconds each, 1000 in all. Results are
    // ignored because many must be refused once the budget is spent. The cell number makes each
    // text different, so a result kept from an earlier cell cannot explain the short time.
    for (int cell = 0; cell < 100 * 100; ++cell)
        RunFormatScript(Script(slow + std::to_string(cell)), {}, budget);
    EXPECT_LT(ProcessorSeconds() - start, 5);
}

TEST(Script, ReplacedFunctionsAgreeWithLua) {
    // note records how many values a call gave and then each as text, or just 'error', so the
    // wording of messages is not compared. pick is a small generator of its own, so both Luas draw
    // the same cases from the same seed. From seed 1 the first draw is 16838, and 16838 % 6 + 1 =
    // 3 picks the third of six lengths, 2.
    const std::string prelude = R"(
        local out = {}
        local function note(ok, ...)
            out[#out + 1] = ok and select('#', ...) or 'error'
            for i = 1, ok and select('#', ...) or 0 do out[#out + 1] = tostring((select(i, ...))) end
        end
        local function try(...) note(pcall(...)) end
        local function pick(list) seed = (seed * 1103515245 + 12345) % 2147483648 return list[seed // 65536 % #list + 1] end
        local function some(list) local s = '' for i = 1, pick{0, 1, 2, 3, 4, 6} do s = s .. pick(list) end return s end
    )";
    const auto expectSame = [&](const std::string& body) {
        const std::string script = prelude + body + " return table.concat(out, ' ')";
        EXPECT_EQ(RunBody(script), RunInPlainLua(script)) << body;
    };

    // The moves include overlapping ranges, where copying in the wrong direction would overwrite
    // values still to be read. An explicit nil as load's fourth argument is not the same as
    // leaving it out: the chunk then has no globals, and reading x fails.
    expectSame(R"(
        local t = {3, 1, 2}
        try(table.insert, t, 2, 9) try(table.insert, t, 9, 9) try(table.remove, t, 1) try(table.sort, t)
        try(table.unpack, table.move(t, 1, 3, 2)) try(table.unpack, table.move(t, 1, 3, 2, t))
        try(table.unpack, table.move(t, 2, 3, 1, {})) try(table.concat, t, ',', 2) try(table.concat, 5)
        try(table.sort, t, function(a, b) return a > b end) try(table.unpack, t)
        try(table.unpack, setmetatable({}, {__index = function(_, i) return i end, __len = function() return 2 end}))
        try(string.rep, 'ab', 3, '-') try(string.rep, '', 3, '-') try(string.rep, '', 3) try(string.rep, '')
        try(load('return x', 'name', 't', {x = 4})) try(load('return x', nil, nil, nil)) try(load('('))
        local pieces = {'return ', '1 + ', '2'} try(load(function() return table.remove(pieces, 1) end))
    )");
    for (int seed = 1; seed <= 100; ++seed) {
        // Random pieces often join into malformed patterns, so errors are compared as well as
        // matches. The gmatch loop notes each match as it comes, which keeps those found before an
        // error.
        expectSame("seed = " + std::to_string(seed) + R"lua(
            for i = 1, 100 do
                local s = some{'a', 'b', 'aa', 'ab', '1', ' ', '(', ')', 'A', ']', '-', '\200'}
                local p = some{'a', 'b', '.', '.', '%a', '%D', '%s', '%p', '[ab]', '[^a]', '[a-c1]', '[]%-]', '*', '+',
                               '-', '?', '(', ')', '(.)', '(a*)', '()', '^', '$', '%1', '%b()', '%f[%w]', '%', '[', ']'}
                try(string.find, s, p, pick{1, 1, 0, 2, -1, -9, 5}, pick{false, false, false, true})
                try(string.match, s, p, pick{1, 1, 3})
                try(function() for a, b in s:gmatch(p) do note(true, a, b) end end)
                try(string.gsub, s, p, pick{'', '<%0>', '%1%%', '%2', '%', 7, {a = 'X', b = true}, tostring, tonumber},
                    pick{99, 99, 1, 0})
            end
        )lua");
    }
}

}  // namespace
}  // namespace vorlen
