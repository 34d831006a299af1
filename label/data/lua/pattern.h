// Lua's string patterns, matched in steps that the sandbox counts. Lua's own matcher cannot be interrupted,
// and a pattern of forty characters can keep it backtracking for years.
#pragma once

#include <array>
#include <cstddef>
#include <lua.hpp>
#include <optional>
#include <string_view>

namespace vorlen::lua {

class PatternMatcher {
public:
    // A leading ^ is for the caller to take off. A malformed pattern raises a Lua error.
    PatternMatcher(lua_State* state, std::string_view subject, std::string_view pattern)
        : m_state(state), m_subject(subject), m_pattern(pattern) {}

    // Whether a match begins exactly at `start`. What follows is about that match.
    bool MatchAt(std::size_t start);

    std::size_t End() const { return m_end; }
    std::string_view Text() const { return m_subject.substr(m_start, m_end - m_start); }
    int CaptureCount() const { return m_captureCount; }

    // A pattern without captures has the whole match as its first. PushCaptures returns how many it pushed.
    void PushCapture(int index) const;
    int PushCaptures() const;

private:
    struct Capture {
        enum { Open, Closed, Position } kind;
        std::size_t start, end;
    };

    // `at` is a place in the subject, `item` one in the pattern.
    bool MatchRest(std::size_t at, std::size_t item);
    bool MatchItems(std::size_t at, std::size_t item);
    bool MatchRepeated(std::size_t at, std::size_t item, std::size_t quantifier);
    bool OpenCapture(std::size_t at, std::size_t item);
    bool CloseCapture(std::size_t at, std::size_t item);
    std::optional<std::size_t> MatchEscape(std::size_t at, std::size_t& item) const;

    std::string_view ClassAt(std::size_t item) const;
    bool Accepts(std::string_view characterClass, std::size_t at) const;
    char PatternAt(std::size_t item) const { return item < m_pattern.size() ? m_pattern[item] : '\0'; }
    void Require(bool condition, const char* message) const;

    lua_State* m_state;
    std::string_view m_subject, m_pattern;
    std::size_t m_start = 0, m_end = 0;
    std::array<Capture, 32> m_captures{};
    int m_captureCount = 0;
    int m_depth = 0;
};

}  // namespace vorlen::lua
