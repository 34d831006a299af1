#pragma once

#include <functional>

#include "platform/archive/zip_reader.h"
#include "platform/spreadsheet/engine.h"

namespace platform::engine {

enum class Packing { Stored, Deflated };

// A copy in memory of an .xlsx file, each of whose parts `change` may rewrite, or refuse with false. Null
// when a part is damaged or refused.
Object<GsfOutput> Repack(ZipReader& zip, Packing packing,
                         const std::function<bool(const std::string& name, Bytes& part)>& change);

}  // namespace platform::engine
