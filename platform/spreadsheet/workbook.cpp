// The sheets of a workbook, and reading their cells.
#include "platform/spreadsheet/workbook.h"

#include <algorithm>

#include "platform/spreadsheet/cell_text.h"
#include "platform/spreadsheet/workbook_state.h"

namespace platform {
namespace {

// The engine keeps red in the highest byte and alpha in the lowest; here red is lowest and alpha
// is dropped. Orange, 0xFF8000FF, becomes 0x000080FF.
std::uint32_t ToBgr(const GnmColor* colour) {
    const GOColor rgba = colour->go_color;
    return GO_COLOR_UINT_R(rgba) | GO_COLOR_UINT_G(rgba) << 8 | GO_COLOR_UINT_B(rgba) << 16;
}

// General alignment depends on the content: numbers go right, while text and positions without a
// cell go left. Alignments without a counterpart here, such as justified, also become left.
CellAlignment AlignmentOf(const GnmStyle* style, const GnmCell* cell) {
    switch (gnm_style_get_align_h(style)) {
        case GNM_HALIGN_RIGHT: return CellAlignment::Right;
        case GNM_HALIGN_CENTER:
        case GNM_HALIGN_CENTER_ACROSS_SELECTION: return CellAlignment::Centre;
        case GNM_HALIGN_GENERAL:
            return cell && gnm_cell_is_number(cell) ? CellAlignment::Right : CellAlignment::Left;
        default: return CellAlignment::Left;
    }
}

// Both sides of a comparison must go through this, as folded text is meant for matching and not
// for display.
std::string Folded(std::string_view text) {
    return text.empty() ? "" : engine::TakeText(g_utf8_casefold(text.data(), std::ssize(text)));
}

}  // namespace

std::vector<Sheet*> Workbook::State::Sheets() const {
    std::vector<Sheet*> sheets;
    for (int i = 0; i < workbook_sheet_count(book.get()); ++i)
        sheets.push_back(workbook_sheet_by_index(book.get(), i));
    return sheets;
}

// The active sheet stays in the list even when it is hidden, so that ActiveSheet can find its
// index. Sheet indexes in the public methods count along this list.
std::vector<Sheet*> Workbook::State::VisibleSheets() const {
    auto sheets = Sheets();
    std::erase_if(sheets, [&](Sheet* sheet) { return !sheet_is_visible(sheet) && sheet != ActiveSheet(); });
    return sheets;
}

Workbook::Workbook() {
    const engine::Scope scope;
    ::Workbook* book = workbook_new();
    workbook_sheet_add(book, 0, kSheetColumns, kSheetRows);
    m_state = std::make_unique<State>(workbook_view_new(book));
}

// Defined here because deleting the State needs its full definition, which the header does not
// have.
Workbook::~Workbook() = default;

std::vector<std::string> Workbook::SheetNames() const {
    std::vector<std::string> names;
    for (const Sheet* sheet : m_state->VisibleSheets()) names.emplace_back(sheet->name_unquoted);
    return names;
}

// With sheets A, B and C, where B is hidden and C is active, this gives 1 and not 2.
int Workbook::ActiveSheet() const {
    const auto sheets = m_state->VisibleSheets();
    return static_cast<int>(std::ranges::find(sheets, m_state->ActiveSheet()) - sheets.begin());
}

void Workbook::ActivateSheet(int index) {
    const engine::Scope scope;
    // An index outside the list throws std::out_of_range; a negative one does too, as it turns
    // into a huge unsigned number.
    wb_view_sheet_focus(m_state->view.get(), m_state->VisibleSheets().at(index));
}

std::string Workbook::DisplayText(CellPosition cell) const {
    const engine::Scope scope;
    const GnmCell* found = m_state->Cell(cell);
    return found ? engine::DisplayText(*found) : "";
}

std::string Workbook::EditText(CellPosition cell) const {
    const engine::Scope scope;
    const GnmCell* found = m_state->Cell(cell);
    return found ? engine::EditText(*found) : "";
}

// The format belongs to the style, so a position without a cell has one too.
std::string Workbook::NumberFormat(CellPosition cell) const {
    return go_format_as_XL(gnm_style_get_format(m_state->Style(cell)));
}

std::optional<std::string> Workbook::PreviewFormat(CellPosition cell, const std::string& code) const {
    const engine::Scope scope;
    const engine::Format format(go_format_new_from_XL(code.c_str()));
    // An empty code is turned down like an invalid one.
    if (code.empty() || go_format_is_invalid(format.get())) return std::nullopt;
    const GnmCell* found = m_state->Cell(cell);
    // Formats the value directly, leaving the cell's own format alone. A valid code for a position
    // without a cell gives an empty text, not nothing.
    return found ? engine::FormatValue(found->value, format.get(), found->base.sheet) : "";
}

CellLook Workbook::Look(CellPosition cell) const {
    const GnmStyle* style = m_state->Style(cell);
    CellLook look;
    look.alignment = AlignmentOf(style, m_state->Cell(cell));
    look.bold = gnm_style_get_font_bold(style);
    look.italic = gnm_style_get_font_italic(style);
    look.textColour = ToBgr(gnm_style_get_font_color(style));
    // Without a pattern the style's background colour does not show, so no fill is reported. Any
    // pattern is reduced to its background colour.
    if (gnm_style_get_pattern(style) > 0) look.fill = ToBgr(gnm_style_get_back_color(style));
    const GnmCellPos position{cell.column, cell.row};
    // Any position inside a merge gets the whole merged range, not just the top left one.
    if (const GnmRange* merge = gnm_sheet_merge_contains_pos(m_state->ActiveSheet(), &position))
        look.merge = engine::FromEngine(*merge);
    return look;
}

bool Workbook::IsEmpty(CellPosition cell) const {
    return gnm_cell_is_blank(m_state->Cell(cell));
}

CellRange Workbook::UsedRange() const {
    return engine::UsedRange(m_state->ActiveSheet());
}

std::optional<CellPosition> Workbook::Find(std::string_view text, CellPosition after) const {
    const engine::Scope scope;
    // Folding expects valid UTF-8, so the caller's text is put right first.
    const std::string wanted = Folded(engine::ValidUtf8(text));
    if (wanted.empty()) return std::nullopt;
    // The cells come in no order; those up to the start rank last, as the search goes round.
    const auto rank = [&](CellPosition at) { return std::pair(at <= after, at); };
    // A lower rank wins, and false sorts before true. From row 5, a match in row 7 of the same
    // column beats one in row 2, and the starting cell itself comes last.
    std::optional<CellPosition> best;
    engine::ForEachCell(m_state->ActiveSheet(), [&](const GnmCell& cell) {
        const CellPosition at{cell.pos.row, cell.pos.col};
        // Formatting and folding a text is the costly part, so cells that cannot beat the best
        // match are passed over before it.
        if (best && rank(*best) < rank(at)) return;
        // The search sees the displayed text: a number shown as 1,234 is found by "1,2" but not by
        // "1234".
        if (Folded(engine::DisplayText(cell)).find(wanted) != std::string::npos) best = at;
    });
    return best;
}

int Workbook::ColumnPixels(int column) const {
    return sheet_col_get_info(m_state->ActiveSheet(), column)->size_pixels;
}

void Workbook::SetColumnPixels(int column, int pixels) {
    // Zero and negative widths become one pixel, so a column cannot vanish this way. TRUE marks
    // the width as set by the user.
    sheet_col_set_size_pixels(m_state->ActiveSheet(), column, std::max(pixels, 1), TRUE);
}

}  // namespace platform
