// What the sources of Workbook share.
#pragma once

#include "platform/spreadsheet/engine.h"
#include "platform/spreadsheet/history.h"
#include "platform/spreadsheet/workbook.h"

namespace platform {

struct Workbook::State {
    // Takes over the view together with its workbook.
    explicit State(WorkbookView* adopted) : book(wb_view_get_workbook(adopted)), view(adopted) {}

    Sheet* ActiveSheet() const { return wb_view_cur_sheet(view.get()); }
    const GnmCell* Cell(CellPosition at) const { return sheet_cell_get(ActiveSheet(), at.column, at.row); }
    const GnmStyle* Style(CellPosition at) const { return sheet_style_get(ActiveSheet(), at.column, at.row); }
    std::vector<Sheet*> Sheets() const;
    std::vector<Sheet*> VisibleSheets() const;

    // Runs `change` as one undo step, unless it would cut an array formula in two.
    template <typename Change>
    WorkbookResult Edit(std::span<const CellRange> areas, Change change);
    std::optional<CellPosition> Revisit(std::optional<engine::History::Place> place);

    struct Copied {
        std::string text;
        engine::Region cells;
        bool cut = false;
    };

    // The workbook comes first, because the others refer to it.
    engine::Book book;
    engine::Object<WorkbookView> view;
    engine::History history;
    Copied copied;
};

}  // namespace platform
