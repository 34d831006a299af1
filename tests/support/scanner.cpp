#include "tests/support/scanner.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include "paths/numeric.h"

namespace test {

std::ostream& operator<<(std::ostream& out, const ScannedSymbol& symbol) {
    return out << symbol.format << " \"" << symbol.text << '"';
}

std::vector<ScannedSymbol> Scan(const platform::Bitmap& picture) {
    const std::vector<SymbolDetails> symbols = ScanInDetail(picture, {});
    return {symbols.begin(), symbols.end()};
}

std::vector<SymbolDetails> ScanInDetail(const platform::Bitmap& picture, const ScanOptions& options) {
    using namespace platform;
    std::vector<std::uint8_t> grey;
    grey.reserve(picture.Pixels().size());
    for (const Pixel pixel : picture.Pixels()) {
        grey.push_back(GreyLevel(Red(pixel), Green(pixel), Blue(pixel)) + 255 - Alpha(pixel));
    }

    ZXing::DecodeHints hints;
    hints.setCharacterSet("UTF-8");
    hints.setBinarizer(ZXing::Binarizer::FixedThreshold);
    hints.setTryDownscale(false);
    hints.setFormats(ZXing::BarcodeFormatFromString(options.format));
    hints.setTryCode39ExtendedMode(options.fullAsciiCode39);
    hints.setIsPure(options.alone);

    std::vector<SymbolDetails> symbols;
    const ZXing::ImageView view(grey.data(), picture.Width(), picture.Height(), ZXing::ImageFormat::Lum);
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
        symbols.push_back({{ZXing::ToString(result.format()), result.text()},
                           {result.bytes().begin(), result.bytes().end()},
                           result.symbologyIdentifier(),
                           result.ecLevel()});
    }
    return symbols;
}

}  // namespace test
