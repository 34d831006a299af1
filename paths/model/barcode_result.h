#pragma once

#include "paths/model/path_data.h"

// One drawn barcode, in device pixels, with its top-left corner at (0, 0).
struct BarcodeResult {
    double width = 0;
    double height = 0;
    PathLib::PathData path;

    bool IsEmpty() const { return width <= 0 || height <= 0 || path.IsEmpty(); }
};
