// Any text with any options, through the three entries: the result is a sound symbol, or none.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "barcodes/front_end.h"
#include "barcodes/symbologies.h"

namespace {

// Unlike assert, this also stops a build with NDEBUG, and libFuzzer records the abort as a crash.
void Require(bool condition) {
    if (!condition) std::abort();
}

// Mostly one of the usual values, so that the encoders are reached at all.
int Number(FuzzedDataProvider& input, int lowest, int highest) {
    // The bytes 240 to 255 are 16 of 256, so about one number in sixteen is any int at all. When
    // the input has run out, the provider yields 0 here and then `lowest`.
    const bool wild = input.ConsumeIntegral<std::uint8_t>() >= 240;
    return wild ? input.ConsumeIntegral<int>() : input.ConsumeIntegralInRange(lowest, highest);
}

// The table must not be empty, or size() - 1 would wrap around.
std::string_view Name(FuzzedDataProvider& input, auto symbologies) {
    return symbologies[input.ConsumeIntegralInRange<std::size_t>(0, symbologies.size() - 1)].name;
}

// The return value and the path must agree: a drawn symbol has nodes, a refused one has none.
void Check(bool drawn, const BarcodeResult& symbol) {
    Require(drawn != symbol.path.IsEmpty());
    Require(std::isfinite(symbol.width) && std::isfinite(symbol.height));
    for (const PathLib::PathNode& node : symbol.path.Nodes()) {
        if (const auto* bar = node.As<PathLib::PathNodeRect>()) {
            // Written as conditions that must hold, so a NaN coordinate fails them too.
            Require(bar->x >= 0 && bar->width >= 0 && bar->x + bar->width <= symbol.width);
            Require(bar->y >= 0 && bar->height >= 0 && bar->y + bar->height <= symbol.height);
        }
    }
}

void DrawLinear(FuzzedDataProvider& input) {
    const std::string_view name = Name(input, BarcodeLib::LinearSymbologies());
    // A braced list is evaluated from left to right, so the same bytes give the same options on
    // every run.
    const LinearOptions options{
        .moduleWidth = Number(input, 0, 8),
        .barHeight = Number(input, 0, 255),
        .textAlignment = Number(input, 0, 4),
        .addCheckDigit = input.ConsumeBool(),
        .showText = input.ConsumeBool(),
        .textAbove = input.ConsumeBool(),
        .wideRatio = input.ConsumeBool() ? std::bit_cast<float>(input.ConsumeIntegral<int>()) : 2,
        .textSize = Number(input, 6, 21)};
    // Taken last, because it uses up whatever the options have left.
    const std::string text = input.ConsumeRemainingBytesAsString();
    // The verdict is ignored: the call only has to survive the text, and the drawing is tried
    // either way.
    ValidateBarcodeText(options.addCheckDigit, name, text);
    BarcodeResult symbol;
    Check(DrawBarcode1D(symbol, name, text, options), symbol);
}

void DrawMatrix(FuzzedDataProvider& input) {
    const std::string_view name = Name(input, BarcodeLib::MatrixSymbologies());
    const MatrixOptions options{.moduleWidth = Number(input, 0, 8),
                                .moduleHeight = Number(input, 0, 8),
                                .level = Number(input, 0, 3),
                                .version = Number(input, 0, 40),
                                .autoExtend = input.ConsumeBool(),
                                .mask = Number(input, -1, 7)};
    // Repeating the text reaches the limits of capacity from a short input.
    const int repeats = input.ConsumeBool() ? input.ConsumeIntegralInRange(1, 64) : 1;
    const std::string piece = input.ConsumeRemainingBytesAsString();
    std::string text;
    // A piece of 50 bytes repeated 64 times makes a text of 3200.
    for (int i = 0; i < repeats; ++i) text += piece;
    BarcodeResult symbol;
    Check(DrawBarcode2D(symbol, name, text, options), symbol);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The PDF417 encoder lists every text there.
    Require(std::freopen("/dev/null", "w", stdout) != nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // The provider takes numbers from the end of the data and the remaining string from its front,
    // so a seed file starts with the barcode text and ends with the options.
    input.ConsumeBool() ? DrawLinear(input) : DrawMatrix(input);
    return 0;
}
