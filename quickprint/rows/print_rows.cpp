/*
 * Turns the chosen rows of the workbook into one JSON array. RowStore first reads the keys from
 * row 0, then appends an object for each row it is given, and Finish closes the array.
 * QuickPrintRows decides which rows those are. Rows and columns count from 0.
 */
#include "quickprint/rows/print_rows.h"

#include <algorithm>
#include <vector>

#include "platform/base/ascii.h"
#include "quickprint/rows/text.h"

namespace quickprint {
namespace {

// Row 0 holds the names of the fields, which are no label's data.
constexpr int kFirstDataRow = 1;

void AppendJsonString(std::string& json, std::string_view text) {
    json += '"';
    for (const unsigned char character : text) {
        if (character < ' ') {
            json += "\\u00" + platform::HexByte(character);
            continue;
        }
        if (character == '"' || character == '\\') json += '\\';
        json += static_cast<char>(character);
    }
    json += '"';
}

// Writes the reply as it goes, so that neither a row nor the number of rows has a limit.
class RowStore {
public:
    explicit RowStore(const platform::Workbook& workbook) : m_workbook(workbook) {
        for (int column = 0; column < platform::kSheetColumns; ++column) {
            const std::string name = workbook.DisplayText({0, column});
            // The first empty header cell ends the fields: with Name, an empty cell and Size, only
            // Name becomes a key.
            if (name.empty()) break;
            std::string& key = m_keys.emplace_back(column > 0 ? "," : "");
            AppendJsonString(key, Trim(name));
            key += ':';
        }
    }

    // Cells beyond the last field do not count. Without fields every row is blank, so All stops at
    // once.
    bool IsBlank(int row) const {
        for (int column = 0; column < FieldCount(); ++column)
            if (!IsBlankText(m_workbook.DisplayText({row, column}))) return false;
        return true;
    }

    void Add(int row) {
        // While the array is still a lone bracket this is the first object, which takes no comma.
        m_json += m_json == "[" ? "{" : ",{";
        for (int column = 0; column < FieldCount(); ++column) {
            m_json += m_keys[column];
            AppendJsonString(m_json, Trim(m_workbook.DisplayText({row, column})));
        }
        m_json += '}';
    }

    // Moves the text out, so it must be the last call on the store.
    std::string Finish() { return std::move(m_json) + ']'; }

private:
    int FieldCount() const { return static_cast<int>(m_keys.size()); }

    const platform::Workbook& m_workbook;
    std::vector<std::string> m_keys;  // each with its comma and colon
    std::string m_json = "[";
};

// Nobody who selects a whole column wants a million blank labels after the last row with content.
int LastRow(const platform::Workbook& workbook, const platform::CellRange& range) {
    // A selection of rows 2 to 5 ends at 5, even if 5 is blank. One of full height ends at the
    // last used row.
    if (range.Rows() < platform::kSheetRows) return range.bottom;
    return workbook.UsedRange().bottom;
}

}  // namespace

std::string QuickPrintRows(const platform::Workbook& workbook, RowChoice choice, const Selection& selection) {
    RowStore store(workbook);
    const platform::CellRange bounds = selection.Bounds();
    switch (choice) {
        case RowChoice::One: store.Add(bounds.top); break;
        case RowChoice::All:
            for (int row = kFirstDataRow; row < platform::kSheetRows && !store.IsBlank(row); ++row)
                store.Add(row);
            break;
        case RowChoice::Selected:
            // Follows the order of selection: areas at rows 4 to 6 and then at row 2 give rows 4
            // and 2. Two areas with the same top row give it twice.
            for (const platform::CellRange& area : selection.areas)
                if (area.top >= kFirstDataRow) store.Add(area.top);
            break;
        case RowChoice::Range:
            // The bounds span gaps: selected rows 3 and 8 also print 4 to 7.
            for (int row = std::max(bounds.top, kFirstDataRow), last = LastRow(workbook, bounds); row <= last;
                 ++row)
                store.Add(row);
            break;
    }
    return store.Finish();
}

}  // namespace quickprint
