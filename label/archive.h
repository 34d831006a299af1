#pragma once

#include <json/value.h>

#include <map>
#include <memory>

#include "paths/raster/raw_image.h"
#include "platform/base/bytes.h"

namespace vorlen {

enum LoadCode {
    kLoaded = 0,
    kNotAnArchive = -101,
    kNoDocument = -102,
    kDocumentUnreadable = -103,
    kDocumentIncomplete = -104,
    kVersionNotAnInteger = -105,
    kVersionUnknown = -106,
    kPaperNotAnObject = -107,
    kPaperInvalid = -108,
};

// By their number in the archive, which starts at 1.
using Pictures = std::map<int, std::unique_ptr<RawImage>>;

// Opens a ".kdwx" file: a zip of the document "qzd.json" and the pictures "image/00001.png", ... The
// document's "paper" holds the whole label. Pictures that are missing, undecodable or too large are left out.
LoadCode ReadLabelArchive(platform::ByteView bytes, Json::Value& paper, Pictures& pictures);

}  // namespace vorlen
