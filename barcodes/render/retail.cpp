#include "barcodes/render/retail.h"

#include <algorithm>
#include <initializer_list>

#include "barcodes/font/barcode_font.h"
#include "paths/numeric.h"

namespace BarcodeLib {
namespace {

// The room, in modules, of a digit that stands beside the bars.
constexpr int kSideDigit = 7;

// Where the next digits of the text are spread, in modules from the first bar.
struct DigitBox {
    int digits;
    int x;
    int width;
    int leftInset = 0;  // In pixels, to keep clear of a long bar.
    int rightInset = 0;
};

// `barGroups` are the widths of the groups of long and of short bars in turn.
BarcodeResult Draw(std::string_view pattern, std::string_view text, const LinearOptions& options,
                   std::initializer_list<int> barGroups, std::initializer_list<DigitBox> boxes) {
    const double module = options.moduleWidth;
    const double textHeight = kUsualTextSize * module;
    const double longBar = std::max<double>(options.barHeight, textHeight);
    const double halfBand = RoundHalfAway(textHeight / 2);
    const double shortBar = longBar - halfBand;

    // In modules from the first bar.
    int left = 0;
    int right = static_cast<int>(pattern.size());
    if (options.showText) {
        for (const DigitBox& box : boxes) {
            left = std::min(left, box.x);
            right = std::max(right, box.x + box.width);
        }
    }
    BarcodeResult symbol{(right - left) * module, options.showText ? longBar + halfBand : longBar};

    int x = 0;
    bool isLong = true;
    for (const int groupWidth : barGroups) {
        for (const int end = x + groupWidth; x < end; ++x) {
            if (pattern[x] == '1')
                symbol.path.AddRect((x - left) * module, 0, module, isLong ? longBar : shortBar);
        }
        isLong = !isLong;
    }
    if (!options.showText) return symbol;

    for (const DigitBox& box : boxes) {
        const PathLib::Rect place{(box.x - left) * module + box.leftInset, shortBar,
                                  box.width * module - box.leftInset - box.rightInset, textHeight};
        BarcodeFontLayoutText({.horizontal = PathLib::HAlign::Spread}, place, text.substr(0, box.digits),
                              symbol.path, textHeight);
        text.remove_prefix(box.digits);
    }
    return symbol;
}

}  // namespace

BarcodeResult DrawEAN8Symbol(std::string_view pattern, std::string_view text, const LinearOptions& options) {
    return Draw(pattern, text, options, {3, 28, 5, 28, 3}, {{4, 3, 28}, {4, 36, 28}});
}

BarcodeResult DrawEAN13Symbol(std::string_view pattern, std::string_view text, const LinearOptions& options) {
    return Draw(pattern, text, options, {3, 42, 5, 42, 3},
                {{1, -kSideDigit, kSideDigit}, {6, 3, 42}, {6, 49, 42}});
}

BarcodeResult DrawUPCASymbol(std::string_view pattern, std::string_view text, const LinearOptions& options) {
    return Draw(pattern, text, options, {10, 35, 5, 35, 10},
                {{1, -kSideDigit, kSideDigit}, {5, 10, 35, 1, 0}, {5, 50, 35, 0, 1}, {1, 95, kSideDigit}});
}

BarcodeResult DrawUPCESymbol(std::string_view pattern, std::string_view text, const LinearOptions& options) {
    return Draw(pattern, text, options, {3, 42, 6},
                {{1, -kSideDigit, kSideDigit}, {6, 3, 42}, {1, 51, kSideDigit}});
}

}  // namespace BarcodeLib
