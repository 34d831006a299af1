// Excel files on their way into the engine. It takes a damaged file for a short one and lacks the
// Chinese built-in formats, so it gets a copy that has been checked and has those formats.
#pragma once

#include "platform/spreadsheet/engine.h"
#include "platform/spreadsheet/workbook.h"

namespace platform::engine {

struct IncomingFile {
    Object<GsfOutput> copy;                            // In memory; null when the file is refused.
    WorkbookResult failure = WorkbookResult::Damaged;  // Why, should the engine not get through it.
    int activeSheet = -1;  // The engine goes by which tabs are selected, and several can be.
};

IncomingFile PrepareXlsx(ByteView file);
IncomingFile PrepareXls(ByteView file);

}  // namespace platform::engine
