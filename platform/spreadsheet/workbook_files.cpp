// Loading and saving a workbook: either all of it, or nothing changes.
#include <algorithm>
#include <fstream>

#include "platform/base/ascii.h"
#include "platform/files/durable.h"
#include "platform/spreadsheet/cell_text.h"
#include "platform/spreadsheet/incoming_file.h"
#include "platform/spreadsheet/loss_watch.h"
#include "platform/spreadsheet/outgoing_xlsx.h"
#include "platform/spreadsheet/workbook_state.h"

namespace platform {
namespace {

// Several times what the engine can hold in an ordinary machine's memory.
constexpr std::uintmax_t kMaxFileBytes = 1u << 30;

constexpr int kXlsRows = 65'536;
constexpr int kXlsColumns = 256;
constexpr long kXlsCellCharacters = 32'767;

// Unlike the engine's own way to open a file, this calculates nothing.
void Read(WorkbookView* view, const GOFileOpener* opener, ByteView bytes, GOIOContext* context) {
    ::Workbook* book = wb_view_get_workbook(view);
    book->being_loaded = TRUE;
    workbook_enable_recursive_dirty(book, FALSE);
    go_file_opener_open(opener, nullptr, context, GO_VIEW(view), engine::MemoryInput(bytes).get());
    workbook_enable_recursive_dirty(book, TRUE);
    book->being_loaded = FALSE;
}

// The results in the file stand, since the engine does not know every function of Excel's. It only
// calculates those that are missing and those that follow the clock, such as TODAY().
void CompleteResults(::Workbook* book, const std::vector<Sheet*>& sheets) {
    std::vector<GnmCell*> formulas;
    for (const Sheet* sheet : sheets) {
        engine::ForEachCell(sheet, [&](GnmCell& cell) {
            if (!gnm_cell_has_expr(&cell)) return;
            formulas.push_back(&cell);
            cell.base.flags &= ~(DEPENDENT_NEEDS_RECALC | int{GNM_CELL_HAS_NEW_EXPR});
        });
    }
    workbook_queue_volatile_recalc(book);
    std::erase_if(formulas,
                  [](GnmCell* cell) { return !gnm_cell_needs_recalc(cell) && !gnm_cell_is_blank(cell); });
    // In reading order, so that a running total does not recurse through all its rows at once.
    std::ranges::sort(formulas, {}, [](const GnmCell* cell) {
        return CellPosition{cell->pos.row, cell->pos.col};
    });

    std::vector<engine::Value> stored;
    for (GnmCell* cell : formulas) {
        stored.emplace_back(cell->value ? value_dup(cell->value) : value_new_empty());
        cell->base.flags |= DEPENDENT_NEEDS_RECALC;
    }
    gnm_app_recalc_start();  // Lets look-up functions keep their tables from one cell to the next.
    for (std::size_t i = 0; GnmCell * cell : formulas) {
        gnm_cell_eval(cell);
        if (value_error_classify(cell->value) == GNM_ERROR_NAME)
            gnm_cell_assign_value(cell, stored[i].release());
        ++i;
    }
    gnm_app_recalc_finish();
}

void GrowToFullSize(Sheet* sheet) {
    gboolean failed = FALSE;
    const engine::Object<GOUndo> undo(gnm_sheet_resize(sheet, kSheetColumns, kSheetRows, nullptr, &failed));
}

bool FitsXls(const Sheet* sheet) {
    const CellRange used = engine::UsedRange(sheet);
    bool fits = used.bottom < kXlsRows && used.right < kXlsColumns;
    engine::ForEachCell(sheet, [&](const GnmCell& cell) {
        if (cell.value && VALUE_IS_STRING(cell.value))
            fits &= g_utf8_strlen(value_peek_string(cell.value), -1) <= kXlsCellCharacters;
    });
    return fits;
}

}  // namespace

WorkbookResult Workbook::Load(const std::filesystem::path& file) {
    const engine::Scope scope;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return WorkbookResult::Unreadable;
    if (size > kMaxFileBytes) return WorkbookResult::TooLarge;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return WorkbookResult::Unreadable;

    // By content, because other programs often give the one format the other's extension.
    const bool isXlsx = bytes.starts_with("PK");
    const auto incoming = (isXlsx ? engine::PrepareXlsx : engine::PrepareXls)(AsBytes(bytes));
    const GOFileOpener* opener =
        go_file_opener_for_id(isXlsx ? "Gnumeric_Excel:xlsx" : "Gnumeric_Excel:excel");
    if (!opener) return WorkbookResult::Unreadable;
    if (!incoming.copy) return incoming.failure;

    const engine::LossWatch watch;
    auto loaded = std::make_unique<State>(workbook_view_new(nullptr));
    WorkbookView* view = loaded->view.get();
    Read(view, opener, engine::WrittenBytes(incoming.copy.get()), watch.Context());
    if (watch.SawLoss() || !loaded->ActiveSheet()) return incoming.failure;

    const auto sheets = loaded->Sheets();
    for (Sheet* sheet : sheets) {
        GrowToFullSize(sheet);
        if (sheet->index_in_wb == incoming.activeSheet && sheet_is_visible(sheet))
            wb_view_sheet_focus(view, sheet);
    }
    CompleteResults(loaded->book.get(), sheets);
    m_state = std::move(loaded);
    return WorkbookResult::Done;
}

WorkbookResult Workbook::Save(const std::filesystem::path& file) const {
    const engine::Scope scope;
    const bool isXls = AsciiLowerCase(file.extension().native()) == ".xls";
    if (isXls && !std::ranges::all_of(m_state->Sheets(), FitsXls)) return WorkbookResult::TooLargeForXls;
    const GOFileSaver* saver =
        go_file_saver_for_id(isXls ? "Gnumeric_Excel:excel_biff8" : "Gnumeric_Excel:xlsx2");
    if (!saver) return WorkbookResult::Unwritable;
    for (Sheet* sheet : m_state->Sheets()) engine::SpellControlCharacters(sheet, !isXls);

    const engine::LossWatch watch;
    engine::Object<GsfOutput> output(gsf_output_memory_new());
    workbook_view_save_to_output(m_state->view.get(), saver, output.get(), watch.Context());
    if (watch.SawLoss() || gsf_output_error(output.get())) return WorkbookResult::Unwritable;
    if (!isXls) output = engine::CompleteXlsx(engine::WrittenBytes(output.get()), m_state->Sheets());
    const bool saved =
        output && WriteFileDurably(file, engine::WrittenBytes(output.get()), IfExists::Replace);
    return saved ? WorkbookResult::Done : WorkbookResult::Unwritable;
}

}  // namespace platform
