// Gnumeric's engine, for this folder's sources only.
#pragma once

// The engine's headers expect this order.
// clang-format off
#include <gnumeric.h>
#include <goffice/goffice.h>
#include <gsf/gsf.h>
#include <application.h>
#include <auto-format.h>
#include <cell.h>
#include <clipboard.h>
#include <expr.h>
#include <gnm-format.h>
#include <mstyle.h>
#include <parse-util.h>
#include <ranges.h>
#include <sheet.h>
#include <sheet-merge.h>
#include <sheet-style.h>
#include <style-color.h>
#include <value.h>
#include <workbook.h>
#include <workbook-priv.h>
#include <workbook-view.h>
// clang-format on

#include <clocale>
#include <string>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/base/handle.h"
#include "platform/spreadsheet/cells.h"

namespace platform::engine {

template <typename T>
using Object = Handle<T, g_object_unref>;
using Book = Object<::Workbook>;
using Format = Handle<const GOFormat, go_format_unref>;
using Region = Handle<GnmCellRegion, cellregion_unref>;
using Value = Handle<GnmValue, value_release>;

// Stands around every use of the engine that reads or writes text. Starts the engine the first
// time, and keeps the user's locale out of its numbers, dates and messages.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    locale_t m_previous;
};

// Where the engine reports what nobody has asked about: the standard error stream.
GOCmdContext* CommandContext();

// Takes over a text that the engine allocated.
std::string TakeText(char* text);
std::string ValidUtf8(std::string_view text);

// The bytes must outlive the input.
Object<GsfInput> MemoryInput(ByteView bytes);
// What was written to an output from gsf_output_memory_new.
ByteView WrittenBytes(GsfOutput* output);

inline GnmRange ToEngine(const CellRange& range) {
    return {{range.left, range.top}, {range.right, range.bottom}};
}

inline CellRange FromEngine(const GnmRange& range) {
    return {range.start.row, range.start.col, range.end.row, range.end.col};
}

template <typename Visit>
void ForEachCell(const Sheet* sheet, Visit visit) {
    sheet_cell_foreach(
        sheet,
        [](void*, void* cell, void* visitor) {
            (*static_cast<Visit*>(visitor))(*static_cast<GnmCell*>(cell));
        },
        &visit);
}

// From the first cell to the last row and column with content.
CellRange UsedRange(const Sheet* sheet);

// Before it clears cells, the engine lays out the text of their rows for a view that is not there, which
// takes seconds on a large sheet. This marks the rows as laid out.
void SkipLayout(Sheet* sheet, const CellRange& area);

}  // namespace platform::engine
