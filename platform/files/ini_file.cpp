/*
 * Reads and changes settings in an INI file, which is read afresh on each call. Get and Set share
 * one path: ReadLines splits the file, FindSection narrows it to a section and FindKey finds the
 * line. Set edits the lines in memory and writes the whole file back at the end, so other sections
 * and remarks survive.
 */
#include "platform/files/ini_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <mutex>
#include <vector>

#include "platform/base/ascii.h"
#include "platform/files/durable.h"
#include "platform/files/escaping.h"

namespace platform {
namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    // For a text of blanks only, min turns npos into the full size, and below npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// A missing file has no lines. One that cannot be read gives nothing, so that it is not replaced.
std::optional<Lines> ReadLines(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) return Lines();
    std::ifstream file(path);
    Lines lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    // Reading to the end sets eof; a file that did not open has only the failure set.
    if (!file.eof()) return std::nullopt;
    if (!lines.empty() && lines[0].starts_with(kByteOrderMark)) {
        lines[0].erase(0, kByteOrderMark.size());
    }
    return lines;
}

std::string Heading(std::string_view section) {
    return "[" + EscapeName(section, "[]") + "]";
}

// The lines under a heading, without the blank ones at their end.
std::optional<std::ranges::subrange<Lines::iterator>> FindSection(Lines& lines, std::string_view heading) {
    // Only the start has to match, so a heading with a remark after it counts. The first of two
    // equal headings wins.
    const auto found = std::ranges::find_if(lines, [wanted = AsciiLowerCase(heading)](std::string_view line) {
        return AsciiLowerCase(Trim(line)).starts_with(wanted);
    });
    if (found == lines.end()) return std::nullopt;
    // For "[a]", "x=1", "", "[b]" the end moves back from 3 to 2, so a new key goes right below
    // x=1. The heading is not blank, so the loop stops there at the latest.
    auto end = std::find_if(found + 1, lines.end(),
                            [](std::string_view line) { return Trim(line).starts_with('['); });
    while (Trim(end[-1]).empty()) --end;
    return std::ranges::subrange(found + 1, end);
}

Lines::iterator FindKey(std::ranges::subrange<Lines::iterator> section, std::string_view key) {
    return std::ranges::find_if(section, [&](std::string_view line) {
        // A line such as ";x=1" has the key ";x" and so is not taken for x.
        const std::size_t equals = line.find('=');
        return equals != line.npos && AsciiLowerCase(Trim(line.substr(0, equals))) == AsciiLowerCase(key);
    });
}

}  // namespace

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
    Lines lines = ReadLines(m_path).value_or(Lines());
    const auto body = FindSection(lines, Heading(section));
    if (!body) return std::nullopt;
    const auto line = FindKey(*body, key);
    if (line == body->end()) return std::nullopt;

    std::string_view value = Trim(std::string_view(*line).substr(line->find('=') + 1));
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

int IniFile::GetInt(std::string_view section, std::string_view key, int missing) const {
    const auto text = Get(section, key);
    if (!text) return missing;
    int number = 0;
    // Digits at the start count and the rest is ignored: "12px" gives 12. Text without them, or a
    // number too large for int, leaves 0 rather than `missing`.
    std::from_chars(text->data(), text->data() + text->size(), number);
    return number;
}

bool IniFile::Set(std::string_view section, std::initializer_list<Setting> settings) const {
    // Without it, the later of two writers would undo the earlier one's change.
    static std::mutex writing;
    const std::scoped_lock lock(writing);

    auto lines = ReadLines(m_path);
    if (!lines) return false;
    const std::string heading = Heading(section);
    if (!FindSection(*lines, heading)) lines->push_back(heading);

    for (const auto& [key, value] : settings) {
        // A line break would split the value into lines of its own. Nothing is on the disk yet, so
        // the settings before it are dropped too.
        if (value.find_first_of("\r\n") != value.npos) return false;
        // Looked up again for each setting, since inserting a line may invalidate the iterators.
        const auto body = *FindSection(*lines, heading);
        auto line = FindKey(body, key);
        if (line == body.end()) line = lines->emplace(line);
        *line = std::string(key) + "=" + value;
    }

    std::string text;
    for (const std::string& line : *lines) text += line + "\n";
    return WriteFileDurably(m_path, AsBytes(text), IfExists::Replace);
}

}  // namespace platform
