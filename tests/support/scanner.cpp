/*
 * Finds the barcodes in a picture by reading and erasing them one after another. ScanInDetail
 * turns the options into hints, copies the picture into a Sheet of pure black and white, and lets
 * it read the matrix symbols and then the linear ones. Both steps work on the same pixels, so what
 * the first has read is gone for the second. The results come in the order of finding, matrix
 * symbols first, and not by their place on the sheet. Scan is the same with default options and
 * less detail.
 */
#include "tests/support/scanner.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <algorithm>

#include "paths/numeric.h"

// The reader is made for one symbol in the middle of a picture: on a sheet it overlooks matrix symbols, and
// aborts on two linear ones with the same text. So it is shown one at a time, and what it has read is erased.
namespace test {
namespace {

// The right and the bottom edge lie outside.
struct Area {
    int left, top, right, bottom;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    Area Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // The smallest area that holds both.
    Area With(Area other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    // The part common to both. Areas that do not meet give a width or height that is not positive.
    Area Within(Area other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool operator==(const Area&) const = default;
};

// The corners are pixels of the symbol, while an Area ends one beyond its last pixel, hence the +
// 1: corners at x = 10 and 29 give 10 to 30. The start has no size and only provides a first
// corner.
Area AreaOf(const ZXing::Position& corners) {
    Area area{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& [x, y] : corners) area = area.With({x, y, x + 1, y + 1});
    return area;
}

// Keeps its own copy of the picture, one byte per pixel, which reading uses up: a symbol that was
// found is painted over. A second call therefore finds only what is still there.
class Sheet {
public:
    // m_all starts at 0, 0, so its right and bottom are also the width and height; At and View use
    // `right` as the length of a row.
    explicit Sheet(const platform::Bitmap& picture) : m_all{0, 0, picture.Width(), picture.Height()} {
        using namespace platform;
        m_pixels.reserve(picture.Pixels().size());
        for (const Pixel pixel : picture.Pixels()) {
            // What is lacking in opacity counts as white, so a transparent black pixel gives 0 +
            // 255 and becomes paper.
            const int grey = GreyLevel(Red(pixel), Green(pixel), Blue(pixel)) + 255 - Alpha(pixel);
            m_pixels.push_back(grey < 128 ? kInk : kPaper);
        }
    }

    // Large cells join the loose parts of a symbol into one blot but may also join neighbours; the
    // smaller cells part those again. Erasing between the passes keeps a symbol from being
    // reported twice.
    void ReadMatrixSymbols(const ZXing::DecodeHints& hints, ZXing::Results& results) {
        ReadMatrixSymbolsIn(m_all, hints, results);
        for (const int cell : {16, 6, 1}) {
            for (const Area& blot : Blots(cell)) ReadMatrixSymbolsIn(blot, hints, results);
        }
    }

    void ReadLinearSymbols(const ZXing::DecodeHints& hints, ZXing::Results& results) {
        // Erasing is what brings this loop to an end. All of the bars must go, because a strip
        // left over would be read again as another symbol.
        for (ZXing::Result found; (found = ZXing::ReadBarcode(View(m_all), hints)).isValid();) {
            results.push_back(found);
            Erase(BarsAround(AreaOf(found.position())));
        }
    }

private:
    static constexpr std::uint8_t kInk = 0;
    static constexpr std::uint8_t kPaper = 255;

    std::uint8_t& At(int x, int y) { return m_pixels[y * m_all.right + x]; }

    // Nothing is copied: the view looks into m_pixels, with the full row length as its stride, and
    // is valid only as long as they are.
    ZXing::ImageView View(Area area) {
        return {&At(area.left, area.top), area.Width(), area.Height(), ZXing::ImageFormat::Lum, m_all.right};
    }

    void Erase(Area area) {
        area = area.Within(m_all);
        for (int y = area.top; y < area.bottom; ++y) std::fill_n(&At(area.left, y), area.Width(), kPaper);
    }

    void ReadMatrixSymbolsIn(Area area, const ZXing::DecodeHints& hints, ZXing::Results& results) {
        constexpr int kSmallestSymbol = 20;
        constexpr int kMargin = 12;
        // Specks and thin lines are left out, measured before the margin is added.
        if (std::min(area.Width(), area.Height()) < kSmallestSymbol) return;
        // Joining the area moved both ways widens it by 12 on each side, so 100 to 150 becomes 88
        // to 162. This gives the reader blank space around the symbol, as far as the sheet
        // reaches.
        area = area.Moved(-kMargin, -kMargin).With(area.Moved(kMargin, kMargin)).Within(m_all);
        for (const ZXing::Result& found : ZXing::ReadBarcodes(View(area), hints)) {
            results.push_back(found);
            // Positions count from the corner of the view and have to be moved back onto the
            // sheet.
            Erase(AreaOf(found.position()).Moved(area.left, area.top));
        }
    }

    // The patches of ink that hang together when the sheet is cut into square cells.
    std::vector<Area> Blots(int cell) {
        // With a width of 100 and cells of 16, ink can be in columns 0 to 6 of 8. A step left from
        // column 0 lands in the blank last column of the row above and stops there. A spare blank
        // row at the bottom does the same, so only i < 0 needs a check.
        const int columns = m_all.right / cell + 2;  // The last is always blank, and parts the rows.
        std::vector<bool> inked(columns * (m_all.bottom / cell + 2));
        for (int y = 0; y < m_all.bottom; ++y) {
            for (int x = 0; x < m_all.right; ++x) {
                if (At(x, y) == kInk) inked[y / cell * columns + x / cell] = true;
            }
        }
        std::vector<Area> blots;
        for (int seed = 0; seed < std::ssize(inked); ++seed) {
            if (!inked[seed]) continue;
            // Starts inside out, so that the first cell joined to it sets all four edges.
            Area& blot = blots.emplace_back(Area{m_all.right, m_all.bottom, 0, 0});
            for (std::vector<int> open{seed}; !open.empty();) {
                const int i = open.back();
                open.pop_back();
                if (i < 0 || !inked[i]) continue;
                // Clearing the cell marks it as visited; otherwise neighbours would add each other
                // for ever.
                inked[i] = false;
                blot = blot.With(Area{0, 0, cell, cell}.Moved(i % columns * cell, i / columns * cell));
                open.insert(open.end(), {i - 1, i + 1, i - columns, i + columns});
            }
        }
        return blots;
    }

    // A linear symbol is read on a few lines; its bars go on as far as the lines beside look much the same.
    Area BarsAround(Area read) {
        // An area taller than wide was read downwards, so its bars lie flat and are followed
        // sideways; otherwise they are followed up and down. `line` is one pixel thick and runs
        // across all the bars.
        const int dx = read.Width() < read.Height() ? 1 : 0;
        const int dy = 1 - dx;
        const Area line{read.left, read.top, dx ? read.left + 1 : read.right,
                        dy ? read.top + 1 : read.bottom};
        const auto looksTheSame = [&](int step) {
            const Area other = line.Moved(step * dx, step * dy);
            // A line that would leave the sheet ends the search in that direction.
            if (other.Within(m_all) != other) return false;
            int differences = 0;
            for (int y = line.top; y < line.bottom; ++y) {
                for (int x = line.left; x < line.right; ++x) {
                    differences += At(x, y) != At(x + step * dx, y + step * dy);
                }
            }
            // Up to a fifth may differ, 80 pixels in a line of 400, which allows for ragged edges.
            // The comparison is with the first line each time, so small changes cannot add up
            // unnoticed.
            return differences <= line.Width() * line.Height() / 5;
        };
        for (const int direction : {-1, 1}) {
            for (int step = direction; looksTheSame(step); step += direction) {
                read = read.With(line.Moved(step * dx, step * dy));
            }
        }
        return read;
    }

    Area m_all;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace

std::ostream& operator<<(std::ostream& out, const ScannedSymbol& symbol) {
    return out << symbol.format << " \"" << symbol.text << '"';
}

std::vector<ScannedSymbol> Scan(const platform::Bitmap& picture) {
    const std::vector<SymbolDetails> symbols = ScanInDetail(picture, {});
    // Copies only the ScannedSymbol part of each result.
    return {symbols.begin(), symbols.end()};
}

std::vector<SymbolDetails> ScanInDetail(const platform::Bitmap& picture, const ScanOptions& options) {
    using ZXing::BarcodeFormat;
    ZXing::DecodeHints hints;
    hints.setCharacterSet("UTF-8");
    hints.setTryDownscale(false);
    hints.setTryCode39ExtendedMode(options.fullAsciiCode39);
    hints.setIsPure(options.alone);
    const ZXing::BarcodeFormats wanted =
        options.format.empty() ? BarcodeFormat::Any : ZXing::BarcodeFormatFromString(options.format);

    Sheet sheet(picture);
    ZXing::Results results;
    // The reader takes an empty set of formats to mean all of them, so a kind that is not wanted
    // must be skipped and not passed on.
    if (!hints.setFormats(wanted & BarcodeFormat::MatrixCodes).formats().empty()) {
        sheet.ReadMatrixSymbols(hints, results);
    }
    if (!hints.setFormats(wanted & BarcodeFormat::LinearCodes).formats().empty()) {
        sheet.ReadLinearSymbols(hints, results);
    }

    std::vector<SymbolDetails> symbols;
    for (const ZXing::Result& result : results) {
        symbols.push_back({{ZXing::ToString(result.format()), result.text()},
                           {result.bytes().begin(), result.bytes().end()},
                           result.symbologyIdentifier(),
                           result.ecLevel()});
    }
    return symbols;
}

}  // namespace test
