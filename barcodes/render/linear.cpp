/*
 * Turns a pattern of characters into bars, with an optional line of text. Two of the renderers
 * work out the total width first, hand it to a Frame that settles the height and lays out the
 * text, then add bars from left to right and take the finished symbol. The Postnet renderer builds
 * its symbol without a Frame.
 */
#include "barcodes/render/linear.h"

#include <algorithm>

#include "barcodes/font/barcode_font.h"
#include "paths/numeric.h"

namespace BarcodeLib {
namespace {

constexpr int kMinTextSize = 7;
constexpr int kMaxTextSize = 20;

// A symbol with its size and its text, waiting for the bars.
class Frame {
public:
    Frame(double width, std::string_view text, const LinearOptions& options) {
        int textSize = options.textSize.value_or(kUsualTextSize);
        if (textSize < kMinTextSize || textSize > kMaxTextSize) textSize = kUsualTextSize;
        const double textHeight = static_cast<double>(textSize) * options.moduleWidth;
        m_barHeight = std::max<double>(options.barHeight, textHeight);
        m_symbol.width = width;
        m_symbol.height = m_barHeight;
        if (!options.showText) return;

        // With modules of 2 pixels, text size 9 and bars of 50, the symbol is 68 high, and bars
        // below their text start at 18.
        m_symbol.height += textHeight;
        m_barTop = options.textAbove ? textHeight : 0;
        const auto alignment = static_cast<PathLib::HAlign>(options.textAlignment);
        // A value outside the enumeration keeps the room for the line but draws no text.
        if (alignment < PathLib::HAlign::Left || alignment > PathLib::HAlign::Spread) return;
        const PathLib::Rect band{0, options.textAbove ? 0 : m_barHeight, width, textHeight};
        BarcodeFontLayoutText({.horizontal = alignment}, band, text, m_symbol.path, textHeight);
    }

    void AddBar(double x, double width) { m_symbol.path.AddRect(x, m_barTop, width, m_barHeight); }
    // Moves the symbol out, so it must be the last call on a frame.
    BarcodeResult Finish() { return std::move(m_symbol); }

private:
    BarcodeResult m_symbol;
    double m_barTop = 0;
    double m_barHeight = 0;
};

}  // namespace

BarcodeResult DrawModulePattern(std::string_view pattern, std::string_view text,
                                const LinearOptions& options) {
    const double module = options.moduleWidth;
    Frame frame(pattern.size() * module, text, options);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '1') frame.AddBar(i * module, module);
    }
    return frame.Finish();
}

BarcodeResult DrawWideNarrowPattern(std::string_view pattern, std::string_view text,
                                    const LinearOptions& options) {
    const double narrow = options.moduleWidth;
    // Worked out once, so that the frame's width and the bars agree: 2 pixels at a ratio of 2.5
    // give 5.
    const double wide = RoundHalfAway(static_cast<float>(options.moduleWidth) * options.wideRatio);
    const auto wideCount = std::ranges::count(pattern, '1');
    Frame frame(wideCount * wide + (std::ssize(pattern) - wideCount) * narrow, text, options);
    double x = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const double width = pattern[i] == '1' ? wide : narrow;
        // Even places are bars and odd ones spaces, so "100" is a wide bar, a narrow space and a
        // narrow bar.
        if (i % 2 == 0) frame.AddBar(x, width);
        x += width;
    }
    return frame.Finish();
}

BarcodeResult DrawPostnetSymbol(std::string_view pattern, std::string_view /*text*/,
                                const LinearOptions& options) {
    const double module = options.moduleWidth;
    BarcodeResult symbol{(2 * pattern.size() - 1) * module, 9 * module};
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Short bars start 5 modules down, so that all bars stand on one line.
        const double height = pattern[i] == '1' ? symbol.height : 4 * module;
        symbol.path.AddRect(2 * i * module, symbol.height - height, module, height);
    }
    return symbol;
}

}  // namespace BarcodeLib
