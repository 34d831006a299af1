#pragma once

#include <functional>
#include <random>

#include "barcodes/front_end.h"
#include "tests/support/scanner.h"

// Symbols go through the front end and the painter onto a bitmap, and from there to the scanner.
namespace test {

// Both fail the test when nothing is drawn.
BarcodeResult Linear(std::string_view name, std::string_view text, const LinearOptions& options = {});
BarcodeResult Matrix(std::string_view name, std::string_view text, const MatrixOptions& options = {});

// Modules of two pixels.
BarcodeResult Grid(int columns, int rows, const std::function<bool(int x, int y)>& isDark);

void Paint(platform::Bitmap& paper, const BarcodeResult& symbol, int x, int y);

// What the scanner reads from the symbol within a quiet zone; empty fields when it reads nothing.
SymbolDetails ReadBack(const BarcodeResult& symbol, const ScanOptions& options = {});

std::string Repeat(std::string_view piece, int count);
std::string ByteRange(int first, int last);

// Runs of random length, each from one of the alphabets, so that an encoder must keep changing its mode.
std::string RandomText(std::mt19937& random, const std::vector<std::string>& alphabets, std::size_t length);

}  // namespace test
