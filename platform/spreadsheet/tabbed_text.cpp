/*
 * Converts between cells and clipboard text. Parsing eats the text from the front: the helpers
 * shorten the view they are given, and rows are added until nothing is left. Quoting on the way
 * out mirrors what the parser undoes.
 */
#include "platform/spreadsheet/tabbed_text.h"

#include <algorithm>
#include <optional>

namespace platform {
namespace {

constexpr std::string_view kSeparators = "\t\r\n";

// Nothing unless the quotation marks enclose the whole cell: 5" and "a"b are plain text.
std::optional<std::string> TakeQuotedCell(std::string_view& text) {
    if (!text.starts_with('"')) return std::nullopt;
    std::string cell;
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (text[at] == '"') {
            // Steps past the mark. If a second one follows, `at` now stands on it and it is added
            // below as a single mark: "a""b" gives a"b.
            const std::string_view rest = text.substr(++at);
            if (!rest.starts_with('"')) {
                // The text has not been shortened yet, so TakeCell can read the same cell again as
                // plain text.
                if (!rest.empty() && kSeparators.find(rest.front()) == rest.npos) break;
                text = rest;
                return cell;
            }
        }
        cell += text[at];
    }
    return std::nullopt;
}

std::string TakeCell(std::string_view& text) {
    if (auto quoted = TakeQuotedCell(text)) return *std::move(quoted);
    std::string cell(text.substr(0, text.find_first_of(kSeparators)));
    text.remove_prefix(cell.size());
    return cell;
}

bool Take(std::string_view& text, char character) {
    if (!text.starts_with(character)) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

// Only a mark at the start could be mistaken for quoting, so 5" goes out unchanged, while "x"
// becomes """x""".
void AppendTabbedCell(std::string& text, std::string_view cell) {
    if (cell.find_first_of(kSeparators) == cell.npos && !cell.starts_with('"')) {
        text += cell;
        return;
    }
    text += '"';
    for (const char character : cell) text.append(character == '"' ? 2 : 1, character);
    text += '"';
}

std::vector<std::vector<std::string>> ParseTabbedText(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    while (!text.empty()) {
        auto& row = rows.emplace_back();
        // A tab promises another cell, even an empty one: a line with just one tab gives two empty
        // cells.
        do row.push_back(TakeCell(text));
        while (Take(text, '\t'));
        // Accepts \r\n, \r or \n as one line end. A final line end adds no row, so "a\r\n" is a
        // single row.
        Take(text, '\r');
        Take(text, '\n');
    }
    return rows;
}

}  // namespace platform
