#include "platform/spreadsheet/xlsx_holdings.h"

#include <algorithm>

namespace platform::engine {
namespace {

// A million rows of ten columns, Excel's whole height, which take the engine 2 GB.
constexpr std::uint64_t kMaxCells = 10'000'000;
// Excel ends a cell's text at 32,767 characters, which take 330 kB even as character references.
constexpr std::size_t kMaxTextBytes = 1u << 20;

struct Contents {
    std::uint64_t cells = 0;
    std::size_t longestText = 0;  // A string item with its markup: rich text comes in many pieces.
    bool dropsACell = false;
};

// The name of the element whose tag starts at `at`, without the namespace's prefix.
std::string_view NameAt(std::string_view xml, std::size_t at) {
    std::size_t end = at, start = at;
    for (; end < xml.size() && xml[end] > ' ' && xml[end] != '/' && xml[end] != '>'; ++end)
        if (xml[end] == ':') start = end + 1;
    return xml.substr(start, end - start);
}

// Whether the start tag whose attributes begin at `at` has content to come and no reference. The engine
// gives such a cell no place: it drops the cell once it holds a value, a formula or a text, with a
// warning that costs it eight times what a cell does. A tag cut short is left to the engine.
bool OpensWithoutReference(std::string_view xml, std::size_t at) {
    for (;;) {
        at = xml.find_first_not_of(" \t\r\n", at);
        if (at == xml.npos || xml[at] == '/') return false;
        if (xml[at] == '>') return true;
        const std::size_t nameEnd = xml.find_first_of("=/> \t\r\n", at);
        const std::size_t quote = xml.find_first_of("'\"", nameEnd);
        if (quote == xml.npos || xml.substr(at, nameEnd - at) == "r") return false;
        const std::size_t valueEnd = xml.find(xml[quote], quote + 1);  // A value may hold a '>'.
        if (valueEnd == xml.npos) return false;
        at = valueEnd + 1;
    }
}

Contents Count(std::string_view xml) {
    Contents contents;
    std::size_t text = xml.npos;
    bool unplaced = false;  // Inside a cell without a reference.
    for (std::size_t at = xml.find('<'); at != xml.npos; at = xml.find('<', at + 1)) {
        const bool isEnd = xml.substr(at + 1).starts_with('/');
        const std::size_t nameAt = at + 1 + isEnd;
        // Both may hold what looks like a tag.
        if (xml.substr(nameAt).starts_with('!')) {
            const bool isData = xml.substr(nameAt).starts_with("![CDATA[");
            if (isData || xml.substr(nameAt).starts_with("!--")) at = xml.find(isData ? "]]>" : "-->", at);
            if (at == xml.npos) break;
            continue;
        }
        const std::string_view name = NameAt(xml, nameAt);
        if (name == "c") {
            contents.cells += !isEnd;
            unplaced = !isEnd && OpensWithoutReference(xml, name.data() + name.size() - xml.data());
        }
        contents.dropsACell |= unplaced && !isEnd && (name == "v" || name == "f" || name == "is");
        if (name != "si" && name != "is") continue;
        if (!isEnd) {
            text = at;
        } else if (text != xml.npos) {
            contents.longestText = std::max(contents.longestText, at - text);
            text = xml.npos;
        }
    }
    if (text != xml.npos) contents.longestText = std::max(contents.longestText, xml.size() - text);
    return contents;
}

}  // namespace

WorkbookResult XlsxHoldings::Add(std::string_view part) {
    const Contents contents = Count(part);
    m_cells += contents.cells;
    if (m_cells > kMaxCells || contents.longestText > kMaxTextBytes) return WorkbookResult::TooLarge;
    return contents.dropsACell ? WorkbookResult::Damaged : WorkbookResult::Done;
}

}  // namespace platform::engine
