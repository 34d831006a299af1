#pragma once

#include <span>

#include "platform/spreadsheet/engine.h"

namespace platform::engine {

// Adds to an .xlsx file of the engine's what that leaves out and other programs need. Null on failure.
Object<GsfOutput> CompleteXlsx(ByteView file, std::span<Sheet* const> sheets);

}  // namespace platform::engine
