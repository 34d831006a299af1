#include "label/data/lua/pattern.h"

#include <algorithm>
#include <cctype>

#include "label/data/lua/sandbox.h"

namespace vorlen::lua {
namespace {

// As in Lua itself.
constexpr int kMaxDepth = 200;

// `name` follows a %: a class, its complement in upper case, or a character that stands for itself.
bool InNamedClass(unsigned char name, unsigned char character) {
    const auto result = [name](int member) { return (member != 0) != (std::isupper(name) != 0); };
    switch (std::tolower(name)) {
        case 'a': return result(std::isalpha(character));
        case 'c': return result(std::iscntrl(character));
        case 'd': return result(std::isdigit(character));
        case 'g': return result(std::isgraph(character));
        case 'l': return result(std::islower(character));
        case 'p': return result(std::ispunct(character));
        case 's': return result(std::isspace(character));
        case 'u': return result(std::isupper(character));
        case 'w': return result(std::isalnum(character));
        case 'x': return result(std::isxdigit(character));
        case 'z': return result(character == 0);
        default: return name == character;
    }
}

// `set` has its brackets.
bool InSet(std::string_view set, unsigned char character) {
    const auto byte = [set](std::size_t index) { return static_cast<unsigned char>(set[index]); };
    const bool complement = set[1] == '^';
    const std::size_t close = set.size() - 1;
    for (std::size_t i = complement ? 2 : 1; i < close; ++i) {
        bool member = byte(i) == character;
        if (set[i] == '%') {
            member = InNamedClass(byte(++i), character);
        } else if (set[i + 1] == '-' && i + 2 < close) {
            member = byte(i) <= character && character <= byte(i + 2);
            i += 2;
        }
        if (member) return !complement;
    }
    return complement;
}

std::optional<std::size_t> BalancedEnd(std::string_view subject, std::size_t at, char open, char close) {
    if (at == subject.size() || subject[at] != open) return std::nullopt;
    for (int depth = 1; ++at < subject.size();) {
        depth += subject[at] == close ? -1 : subject[at] == open;
        if (depth == 0) return at + 1;
    }
    return std::nullopt;
}

}  // namespace

bool PatternMatcher::MatchAt(std::size_t start) {
    m_start = start;
    m_captureCount = 0;
    return MatchRest(start, 0);
}

void PatternMatcher::PushCapture(int index) const {
    if (index == 0 && m_captureCount == 0) return PushText(m_state, Text());
    Require(index < m_captureCount, "invalid capture index");
    const Capture& capture = m_captures[index];
    Require(capture.kind != Capture::Open, "unfinished capture");
    if (capture.kind == Capture::Position)
        lua_pushinteger(m_state, static_cast<lua_Integer>(capture.start) + 1);
    else
        PushText(m_state, m_subject.substr(capture.start, capture.end - capture.start));
}

int PatternMatcher::PushCaptures() const {
    const int count = std::max(m_captureCount, 1);
    luaL_checkstack(m_state, count, "too many captures");
    for (int index = 0; index < count; ++index) PushCapture(index);
    return count;
}

bool PatternMatcher::MatchRest(std::size_t at, std::size_t item) {
    Require(++m_depth <= kMaxDepth, "pattern too complex");
    const bool matched = MatchItems(at, item);
    --m_depth;
    return matched;
}

// Goes on for as long as there is no choice to come back to.
bool PatternMatcher::MatchItems(std::size_t at, std::size_t item) {
    while (item < m_pattern.size()) {
        Sandbox::Step(m_state);
        const char first = m_pattern[item], second = PatternAt(item + 1);
        if (first == '(') return OpenCapture(at, item);
        if (first == ')') return CloseCapture(at, item);
        if (first == '$' && item + 1 == m_pattern.size()) {
            if (at != m_subject.size()) return false;
            break;
        }
        if (first == '%' && (second == 'b' || second == 'f' || (second >= '0' && second <= '9'))) {
            const auto end = MatchEscape(at, item);
            if (!end) return false;
            at = *end;
            continue;
        }

        const std::string_view characterClass = ClassAt(item);
        const std::size_t next = item + characterClass.size();
        const char quantifier = PatternAt(next);
        const bool optional = quantifier == '*' || quantifier == '-' || quantifier == '?';
        if (!Accepts(characterClass, at)) {
            if (!optional) return false;
            item = next + 1;
        } else if (optional || quantifier == '+') {
            return MatchRepeated(at, item, next);
        } else {
            ++at;
            item = next;
        }
    }
    m_end = at;
    return true;
}

bool PatternMatcher::MatchRepeated(std::size_t at, std::size_t item, std::size_t quantifier) {
    const std::string_view characterClass = m_pattern.substr(item, quantifier - item);
    const char kind = m_pattern[quantifier];
    if (kind == '-') {
        while (!MatchRest(at, quantifier + 1))
            if (!Accepts(characterClass, at++)) return false;
        return true;
    }

    std::size_t most = 1;
    while (kind != '?' && Accepts(characterClass, at + most)) ++most;
    const std::size_t fewest = kind == '+' ? 1 : 0;
    for (std::size_t count = most + 1; count-- > fewest;)
        if (MatchRest(at + count, quantifier + 1)) return true;
    return false;
}

bool PatternMatcher::OpenCapture(std::size_t at, std::size_t item) {
    Require(m_captureCount < std::ssize(m_captures), "too many captures");
    const bool position = PatternAt(item + 1) == ')';
    m_captures[m_captureCount++] = {position ? Capture::Position : Capture::Open, at, at};
    if (MatchRest(at, item + (position ? 2 : 1))) return true;
    --m_captureCount;
    return false;
}

bool PatternMatcher::CloseCapture(std::size_t at, std::size_t item) {
    int index = m_captureCount - 1;
    while (index >= 0 && m_captures[index].kind != Capture::Open) --index;
    Require(index >= 0, "invalid pattern capture");

    Capture& capture = m_captures[index];
    capture = {Capture::Closed, capture.start, at};
    if (MatchRest(at, item + 1)) return true;
    capture.kind = Capture::Open;
    return false;
}

// %bxy, %f[set] or %1 to %9. Moves `item` past it and gives the end of what it matched.
std::optional<std::size_t> PatternMatcher::MatchEscape(std::size_t at, std::size_t& item) const {
    const char kind = m_pattern[item + 1];
    item += 2;
    if (kind == 'b') {
        item += 2;
        Require(item <= m_pattern.size(), "malformed pattern (missing arguments to '%b')");
        return BalancedEnd(m_subject, at, m_pattern[item - 2], m_pattern[item - 1]);
    }
    if (kind == 'f') {
        Require(PatternAt(item) == '[', "missing '[' after '%f' in pattern");
        const std::string_view set = ClassAt(item);
        item += set.size();
        const char before = at > 0 ? m_subject[at - 1] : '\0',
                   after = at < m_subject.size() ? m_subject[at] : '\0';
        return !InSet(set, before) && InSet(set, after) ? std::optional(at) : std::nullopt;
    }

    const int index = kind - '1';
    Require(index >= 0 && index < m_captureCount && m_captures[index].kind != Capture::Open,
            "invalid capture index");
    const Capture& capture = m_captures[index];
    const std::string_view text = m_subject.substr(capture.start, capture.end - capture.start);
    if (capture.kind == Capture::Position || !m_subject.substr(at).starts_with(text)) return std::nullopt;
    return at + text.size();
}

// One character, an escape or a set.
std::string_view PatternMatcher::ClassAt(std::size_t item) const {
    const std::string_view rest = m_pattern.substr(item);
    if (rest[0] == '%') {
        Require(rest.size() > 1, "malformed pattern (ends with '%')");
        return rest.substr(0, 2);
    }
    if (rest[0] != '[') return rest.substr(0, 1);

    // The first member may be a closing bracket.
    std::size_t end = rest.starts_with("[^") ? 2 : 1;
    do {
        end += PatternAt(item + end) == '%' ? 2 : 1;
        Require(end < rest.size(), "malformed pattern (missing ']')");
    } while (rest[end] != ']');
    return rest.substr(0, end + 1);
}

bool PatternMatcher::Accepts(std::string_view characterClass, std::size_t at) const {
    Sandbox::Step(m_state);
    if (at >= m_subject.size()) return false;
    switch (characterClass[0]) {
        case '.': return true;
        case '%': return InNamedClass(characterClass[1], m_subject[at]);
        case '[': return InSet(characterClass, m_subject[at]);
        default: return characterClass[0] == m_subject[at];
    }
}

void PatternMatcher::Require(bool condition, const char* message) const {
    if (!condition) luaL_error(m_state, "%s", message);
}

}  // namespace vorlen::lua
