/*
 * Takes barcodes from a text to what a scanner makes of them. Linear and Matrix draw through the
 * front end and Grid builds a symbol from single modules; ReadBack paints any of these with Paint
 * onto a white bitmap and scans it. The remaining functions make test texts, and with the same
 * generator state RandomText gives the same text again.
 */
#include "tests/barcodes/read_back.h"

#include <gtest/gtest.h>

#include "paths/painter.h"

namespace test {

BarcodeResult Linear(std::string_view name, std::string_view text, const LinearOptions& options) {
    BarcodeResult symbol;
    // EXPECT and not ASSERT, since ASSERT can only be used in functions that return nothing. The
    // caller goes on with whatever was drawn.
    EXPECT_TRUE(DrawBarcode1D(symbol, name, text, options)) << name << ": " << LastBarcodeError();
    return symbol;
}

BarcodeResult Matrix(std::string_view name, std::string_view text, const MatrixOptions& options) {
    BarcodeResult symbol;
    EXPECT_TRUE(DrawBarcode2D(symbol, name, text, options)) << name << ": " << text.size() << " bytes";
    return symbol;
}

BarcodeResult Grid(int columns, int rows, const std::function<bool(int x, int y)>& isDark) {
    BarcodeResult symbol{2.0 * columns, 2.0 * rows};
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (isDark(x, y)) symbol.path.AddRect(2 * x, 2 * y, 2, 2);
        }
    }
    return symbol;
}

void Paint(platform::Bitmap& paper, const BarcodeResult& symbol, int x, int y) {
    Painter painter = Painter::Over(paper).value();
    // Cairo transforms points when they are added to a path, so the move has to come before the
    // path.
    painter.Translate(x, y);
    painter.AddPath(symbol.path);
    painter.SetColor(0, 0, 0);
    cairo_fill(painter.Context());
}

SymbolDetails ReadBack(const BarcodeResult& symbol, const ScanOptions& options) {
    constexpr int kQuietZone = 30;
    // The margin is added on both sides: a symbol 42 wide gets 102 pixels of paper.
    platform::Bitmap paper = platform::Bitmap::Create(static_cast<int>(symbol.width) + 2 * kQuietZone,
                                                      static_cast<int>(symbol.height) + 2 * kQuietZone)
                                 .value();
    paper.Fill(platform::kWhite);
    Paint(paper, symbol, kQuietZone, kQuietZone);
    const std::vector<SymbolDetails> found = ScanInDetail(paper, options);
    // Only the first find is returned; further ones are ignored.
    return found.empty() ? SymbolDetails{} : found.front();
}

std::string Repeat(std::string_view piece, int count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

std::string ByteRange(int first, int last) {
    std::string bytes;
    // Both ends are included. The counter is an int because a char could never pass 255 and the
    // loop would not end.
    for (int byte = first; byte <= last; ++byte) bytes += static_cast<char>(byte);
    return bytes;
}

std::string RandomText(std::mt19937& random, const std::vector<std::string>& alphabets, std::size_t length) {
    std::string text;
    while (text.size() < length) {
        const std::string& alphabet = alphabets[random() % alphabets.size()];
        // A third of the runs may reach 20 characters and the others 3, so both long stretches and
        // quick changes occur.
        const unsigned longest = random() % 3 == 0 ? 20 : 3;
        for (auto run = 1 + random() % longest; run > 0; --run) text += alphabet[random() % alphabet.size()];
    }
    // The last run may overshoot and is cut. Length 0 gives an empty text; otherwise no alphabet
    // may be empty, as its size is a divisor.
    return text.substr(0, length);
}

}  // namespace test
