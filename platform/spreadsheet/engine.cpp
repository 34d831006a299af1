/*
 * Starts the spreadsheet engine on first need and wraps its C interface for the rest of the code.
 * A Scope gives its thread a plain locale and makes sure that the engine runs; its end brings the
 * former locale back. The helpers settle who owns memory that passes to and from the engine, and
 * go through a sheet's cells and rows.
 */
#include "platform/spreadsheet/engine.h"

#include <command-context-stderr.h>
#include <gnm-plugin.h>
#include <gnumeric-conf.h>
#include <gutils.h>
#include <libgnumeric.h>

namespace platform::engine {
namespace {

locale_t PlainLocale() {
    // Made once and never freed, as a thread may be using it at any time.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C.UTF-8", nullptr);
    return locale;
}

// The engine cannot be started twice, so it is never shut down.
GOCmdContext* Start() {
    gutils_init();
    gnm_init();
    gnm_conf_set_persistence(FALSE);
    GOCmdContext* context = gnm_cmd_context_stderr_new();
    gnm_plugins_init(context);

    // A plug-in that is missing shows later, as a file format or a function that is not known.
    GOErrorInfo* failures = nullptr;
    const Handle<GSList, g_slist_free> plugins(g_slist_copy(go_plugins_get_available_plugins()));
    go_plugin_db_activate_plugin_list(plugins.get(), &failures);
    if (failures) go_error_info_free(failures);
    return context;
}

}  // namespace

// The locale is switched before the engine may start, so that its start already runs under it.
Scope::Scope() : m_previous(uselocale(PlainLocale())) {
    CommandContext();
}

Scope::~Scope() {
    uselocale(m_previous);
}

GOCmdContext* CommandContext() {
    // A static local is initialised once, even when several threads arrive together; the others
    // wait for it.
    static GOCmdContext* const context = Start();
    return context;
}

// Takes ownership of text allocated by GLib. Null gives an empty string.
std::string TakeText(char* text) {
    const Handle<char, g_free> owner(text);
    return text ? text : "";
}

std::string ValidUtf8(std::string_view text) {
    return text.empty() ? "" : TakeText(g_utf8_make_valid(text.data(), std::ssize(text)));
}

Object<GsfInput> MemoryInput(ByteView bytes) {
    // FALSE leaves the bytes with the caller, so they must outlive the input.
    return Object<GsfInput>(gsf_input_memory_new(bytes.data(), std::ssize(bytes), FALSE));
}

ByteView WrittenBytes(GsfOutput* output) {
    // The view points into the output's own buffer, and must not be used after the output is freed
    // or written to again.
    return {gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(output)),
            static_cast<std::size_t>(gsf_output_size(output))};
}

CellRange UsedRange(const Sheet* sheet) {
    // Starts as the first cell, so the range always reaches back to it: a lone value in C3 gives
    // A1 to C3, and an empty sheet gives A1.
    CellRange used;
    ForEachCell(sheet, [&](const GnmCell& cell) {
        const CellRange grown = used.Union(CellRange::Of({cell.pos.row, cell.pos.col}));
        // The cheap comparison comes first, so cells within the range found so far are not
        // examined further.
        if (grown != used && (gnm_cell_has_expr(&cell) || !gnm_cell_is_blank(&cell))) used = grown;
    });
    return used;
}

void SkipLayout(Sheet* sheet, const CellRange& area) {
    // Rows below the last one in use are skipped, however far the area reaches.
    for (int row = area.top; row <= std::min(area.bottom, sheet->rows.max_used); ++row) {
        if (ColRowInfo* info = sheet_row_get(sheet, row)) info->needs_respan = FALSE;
    }
}

}  // namespace platform::engine
