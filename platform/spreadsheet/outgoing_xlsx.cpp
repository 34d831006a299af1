// The XML is the engine's own, always spelt the same way, so it is searched as text.
#include "platform/spreadsheet/outgoing_xlsx.h"

#include <algorithm>
#include <charconv>

#include "platform/spreadsheet/repack.h"

namespace platform::engine {
namespace {

// The rest of the tag from the value of `attribute`, which is given with its opening quotation mark.
std::string_view ValueOf(std::string_view tag, std::string_view attribute) {
    const auto at = tag.find(attribute);
    return at == tag.npos ? "" : tag.substr(at + attribute.size());
}

int NumberOf(std::string_view tag, std::string_view attribute) {
    const std::string_view digits = ValueOf(tag, attribute);
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

// Gives each tag that begins with `opening` the attributes that `more` returns for it.
template <typename More>
void AddAttributes(Bytes& part, std::string_view opening, More more) {
    std::string_view rest = AsText(part);
    std::string result;
    for (auto at = rest.find(opening); at != rest.npos; at = rest.find(opening)) {
        result += rest.substr(0, at + opening.size());
        result += more(rest.substr(at, rest.find('>', at) - at));
        rest.remove_prefix(at + opening.size());
    }
    part = ToBytes(result.append(rest));
}

// The engine names no style for a cell that has its column's. Everybody else takes that for General.
void NameCellStyles(Bytes& sheet) {
    std::vector<int> styles(kSheetColumns + 1);  // By column, from 1.
    AddAttributes(sheet, "<col ", [&](std::string_view tag) {
        const int last = std::min(NumberOf(tag, " max=\""), kSheetColumns);
        for (int column = NumberOf(tag, " min=\""); column <= last; ++column)
            styles.at(column) = NumberOf(tag, " style=\"");
        return "";
    });
    AddAttributes(sheet, "<c ", [&](std::string_view tag) -> std::string {
        int column = 0;
        for (const char letter : ValueOf(tag, " r=\"")) {
            if (letter < 'A') break;
            column = column * 26 + letter - 'A' + 1;
        }
        if (styles.at(column) == 0 || !ValueOf(tag, " s=\"").empty()) return {};
        return "s=\"" + std::to_string(styles[column]) + "\" ";
    });
}

void HideSheets(Bytes& workbook, std::span<Sheet* const> sheets) {
    AddAttributes(workbook, "<sheet ", [sheet = sheets.begin()](std::string_view) mutable {
        return sheet_is_visible(*sheet++) ? "" : "state=\"hidden\" ";
    });
}

}  // namespace

Object<GsfOutput> CompleteXlsx(ByteView file, std::span<Sheet* const> sheets) {
    auto zip = ZipReader::Open(file);
    if (!zip) return nullptr;
    return Repack(*zip, Packing::Deflated, [&](const std::string& name, Bytes& part) {
        if (name.starts_with("xl/worksheets/sheet")) NameCellStyles(part);
        if (name == "xl/workbook.xml") HideSheets(part, sheets);
        return true;
    });
}

}  // namespace platform::engine
