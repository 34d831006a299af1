/*
 * Finds a symbology by name, lets it encode and draw the text, and hands the symbol over only when
 * its size fits. Linear encoders refuse a text by throwing a message, which is caught here and
 * kept per thread. Matrix symbologies report failure through an empty optional, so they leave that
 * message as it was.
 */
#include "barcodes/front_end.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "barcodes/symbologies.h"

using namespace BarcodeLib;

namespace {

// Callers count pixels in 32 bits.
constexpr double kMaxSymbolSide = std::numeric_limits<std::int32_t>::max();

// The message of every failure that is not an encoder's own.
constexpr const char* kOtherFailure = "Parser Error";

// Only the pointer is kept, so a thrown message must outlive the throw, as a string literal does.
thread_local const char* lastError = "";

// Without a NUL, find returns npos and substr keeps the whole text.
std::string_view BeforeNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// The match is exact, case included. The result points into the table, or is null for an unknown
// name.
template <typename Symbology>
const Symbology* Find(std::span<const Symbology> symbologies, std::string_view name) {
    const auto found = std::ranges::find(symbologies, BeforeNul(name), &Symbology::name);
    return found == symbologies.end() ? nullptr : &*found;
}

// Written so that a size that is not a number fails too.
bool HasUsableSize(const BarcodeResult& symbol) {
    return symbol.width <= kMaxSymbolSide && symbol.height <= kMaxSymbolSide;
}

// The encoder works on a copy, because it may append check characters or rewrite the text. The
// caption then shows either that copy or the caller's text.
BarcodeResult Draw(const LinearSymbology& symbology, std::string_view text, const LinearOptions& options) {
    std::string encoded(text);
    const std::string pattern = symbology.encode(encoded, options.addCheckDigit);

    const bool usesRatio = symbology.draw == DrawWideNarrowPattern;
    // Tested after encoding, so an encoder's own message takes precedence over the general one.
    if (options.moduleWidth < 0 || (usesRatio && options.wideRatio < 0)) throw kOtherFailure;
    const bool showEncoded = symbology.caption == LinearSymbology::Caption::AsEncoded;
    BarcodeResult symbol = symbology.draw(pattern, showEncoded ? encoded : text, options);
    if (!HasUsableSize(symbol)) throw kOtherFailure;
    return symbol;
}

}  // namespace

bool ValidateBarcodeText(bool addCheckDigit, std::string_view name, std::string_view text) {
    const LinearSymbology* symbology = Find(LinearSymbologies(), name);
    text = BeforeNul(text);
    return symbology && !text.empty() && symbology->accepts(text, addCheckDigit);
}

bool DrawBarcode1D(BarcodeResult& symbol, std::string_view name, std::string_view text,
                   const LinearOptions& options) {
    const LinearSymbology* symbology = Find(LinearSymbologies(), name);
    if (!symbology) return false;
    try {
        // The assignment happens only after Draw has returned, so a throw leaves the caller's
        // symbol untouched.
        symbol = Draw(*symbology, BeforeNul(text), options);
        return true;
    } catch (const char* message) {
        lastError = message;
        return false;
    }
}

bool DrawBarcode2D(BarcodeResult& symbol, std::string_view name, std::string_view text,
                   const MatrixOptions& options) {
    const MatrixSymbology* symbology = Find(MatrixSymbologies(), name);
    if (!symbology) return false;
    std::optional<BarcodeResult> drawn = symbology->draw(BeforeNul(text), options);
    if (!drawn || !HasUsableSize(*drawn)) return false;
    symbol = std::move(*drawn);
    return true;
}

std::string_view LastBarcodeError() {
    return lastError;
}
