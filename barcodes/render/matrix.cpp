/*
 * Encodes a text and draws the resulting grid of modules as rectangles. Each of the three entry
 * points runs its encoder, returns nothing if that fails, and otherwise passes the grid's size and
 * a test for dark modules to DrawModules, which alone deals with pixels.
 */
#include "barcodes/render/matrix.h"

#include <algorithm>

#include "barcodes/matrix/data_matrix/encoder.h"
#include "barcodes/matrix/pdf417/encoder.h"
#include "barcodes/matrix/qr/encoder.h"

namespace BarcodeLib {
namespace {

BarcodeResult DrawModules(int columns, int rows, const MatrixOptions& options, auto isDark) {
    // A size of zero or less counts as 1. As doubles, the sizes keep the products below from
    // overflowing.
    const double width = std::max(options.moduleWidth, 1);
    const double height = std::max(options.moduleHeight, 1);
    BarcodeResult symbol{columns * width, rows * height};
    symbol.path.Reserve(columns * rows * 3 / 5);  // About half are dark.
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (isDark(x, y)) symbol.path.AddRect(x * width, y * height, width, height);
        }
    }
    return symbol;
}

}  // namespace

std::optional<BarcodeResult> DrawQRCodeSymbol(std::string_view text, const MatrixOptions& options) {
    QRCodeEncoder code;
    if (!code.Encode(options.level, options.version, options.autoExtend, options.mask, text)) {
        return std::nullopt;
    }
    return DrawModules(code.Side(), code.Side(), options, [&](int x, int y) { return code.IsDark(x, y); });
}

std::optional<BarcodeResult> DrawPDF417Symbol(std::string_view text, const MatrixOptions& options) {
    // The bitmap is asked for inverted, so a clear bit is a dark module. This option and the
    // negation below belong together.
    PDF417Params code{.text = text, .options = PDF417Params::kInvertBitmap};
    PDF417Encoder::Encode(code);
    if (code.error != PDF417Params::Error::None) return std::nullopt;
    return DrawModules(code.bitColumns, code.codeRows, options,
                       [&](int x, int y) { return !code.Bit(x, y); });
}

std::optional<BarcodeResult> DrawDataMatrixSymbol(std::string_view text, const MatrixOptions& options) {
    const std::optional<DataMatrixSymbol> code = DataMatrixEncoder(text);
    if (!code) return std::nullopt;
    return DrawModules(code->width, code->height, options, [&](int x, int y) { return code->IsDark(x, y); });
}

}  // namespace BarcodeLib
