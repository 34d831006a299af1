#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"

// A barcode scanner that shares nothing with our encoders: the reader of libzxing. Link test_scanner.
namespace test {

struct ScannedSymbol {
    // "Codabar", "Code39", "Code93", "Code128", "EAN-8", "EAN-13", "ITF", "UPC-A", "UPC-E", "QRCode",
    // "PDF417" or "DataMatrix".
    std::string format;
    std::string text;  // Bytes that name no character set are taken for UTF-8.

    bool operator==(const ScannedSymbol&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ScannedSymbol& symbol);

// Every symbol on the picture, upright or turned by quarters. What is transparent counts as white paper.
std::vector<ScannedSymbol> Scan(const platform::Bitmap& picture);

// For the tests of the encoders themselves.
struct SymbolDetails : ScannedSymbol {
    std::string bytes;
    std::string identifier;  // Such as "]C1" for GS1 data in Code 128.
    std::string level;       // Of error correction.
};

struct ScanOptions {
    std::string format;  // Any, when empty.
    bool fullAsciiCode39 = false;
    bool alone = false;  // The picture holds one upright symbol and nothing else.
};

std::vector<SymbolDetails> ScanInDetail(const platform::Bitmap& picture, const ScanOptions& options);

}  // namespace test
