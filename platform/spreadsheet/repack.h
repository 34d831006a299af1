#pragma once

#include <functional>

#include "platform/archive/zip_reader.h"
#include "platform/spreadsheet/engine.h"

namespace platform::engine {

enum class Packing { Stored, Deflated };

// A copy in memory of an .xlsx file, each of whose parts `change` may rewrite. Null when a part is damaged.
Object<GsfOutput> Repack(ZipReader& zip, Packing packing,
                         const std::function<void(const std::string& name, Bytes& part)>& change);

}  // namespace platform::engine
