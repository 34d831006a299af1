#include "shell/library/name_check.h"

#include <algorithm>

namespace {

using namespace std::string_view_literals;

constexpr std::size_t kMaxNameLength = 30;
constexpr auto kSeparators = u"/\\"sv;
constexpr auto kBadFormat = u"名称格式不正确！"sv;

// A NUL always counts as one of the characters: the system would cut the path there.
bool HoldsNoneOf(std::u16string_view name, std::u16string_view characters) {
    return name.find_first_of(characters) == name.npos && name.find(u'\0') == name.npos;
}

}  // namespace

NameCheck& NameCheck::Of(std::u16string_view subject, std::u16string_view name) {
    m_subject = subject;
    m_name = name;
    return *this;
}

NameCheck& NameCheck::NotEmpty() {
    return Require(!m_name.empty(), u"名称不能为空！");
}

NameCheck& NameCheck::NotHidden() {
    return Require(!m_name.starts_with(u'.'), kBadFormat);
}

NameCheck& NameCheck::NotTooLong() {
    return Require(m_name.size() <= kMaxNameLength, u"名称超长！");
}

NameCheck& NameCheck::OneEntry() {
    return Require(HoldsNoneOf(m_name, kSeparators) && m_name != u"." && m_name != u"..", kBadFormat);
}

NameCheck& NameCheck::Plain() {
    return Require(HoldsNoneOf(m_name, u"\\/:*?\"<>|."), u"名称不能包含任何下列字符:\r\n\\ / : * ? \" < > |");
}

NameCheck& NameCheck::DiffersFrom(std::u16string_view oldName, std::u16string_view kind) {
    if (!m_refusal && m_name == oldName) {
        const std::u16string name = std::u16string(kind) + u"名称";
        m_refusal = BridgeResult::Failure(u"原" + name + u"和新" + name + u"不能相同！");
    }
    return *this;
}

NameCheck& NameCheck::Require(bool holds, std::u16string_view complaint) {
    if (!m_refusal && !holds) m_refusal = BridgeResult::Failure(std::u16string(m_subject).append(complaint));
    return *this;
}

std::optional<std::filesystem::path> VisibleRelativePath(std::u16string_view text) {
    std::filesystem::path path;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(kSeparators, start), text.size());
        const std::u16string_view part = text.substr(start, end - start);
        if (NameCheck().Existing({}, part).Refusal()) return std::nullopt;
        path /= platform::ToUtf8(part);
        start = end + 1;
    }
    return path;
}
