/*
 * Decodes printer data and PDF files into bitmaps that tests can compare dot by dot.
 * ReadPrinterData tries CUPS raster first and falls back to ZPL when that yields no page; no page
 * from either is an error. The ZPL path unpacks each ~DG graphic into rows of hexadecimal digits
 * and takes the width and the copies from the commands behind it. PDF goes through Ghostscript and
 * the PNG files it writes. Malformed data throws rather than giving a partial picture.
 */
#include "tests/support/printed_pages.h"

#include <cups/raster.h>
#include <fcntl.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/base/ascii.h"
#include "platform/files/descriptor.h"
#include "platform/graphics/picture_decoder.h"
#include "tests/support/child_process.h"
#include "tests/support/files.h"

namespace test {
namespace {

using platform::Bitmap;
using platform::kBlack;
using platform::kWhite;
using platform::Pixel;

// The rows of a ~DG graphic as hexadecimal digits. Letters repeat the next digit; , ! and : complete a row.
std::vector<std::string> ExpandZplRows(std::string_view data, std::size_t digitsPerRow) {
    std::vector<std::string> rows;
    std::string row;
    std::size_t repeat = 0;
    for (const char c : data) {
        // G to Y stand for 1 to 19 and g to z for 20 to 400 in steps of 20. They add up: in "hKF",
        // h is 40 and K is 5, so 45 digits F follow.
        if (c >= 'G' && c <= 'Y') repeat += c - 'F';
        if (c >= 'g' && c <= 'z') repeat += 20 * (c - 'f');
        // This fills what is left of the row, which is all of it if no digit came before.
        if (c == ',' || c == '!') row.resize(digitsPerRow, c == ',' ? '0' : 'F');
        // Without a row to repeat, at() throws.
        if (c == ':') row = rows.at(rows.size() - 1);
        // A digit without a count before it is written once. Taking the count also resets it for
        // the next digit.
        if (platform::HexDigitValue(c) >= 0)
            row.append(std::max<std::size_t>(std::exchange(repeat, 0), 1), c);
        if (row.size() >= digitsPerRow) rows.push_back(std::exchange(row, {}));
    }
    // An unfinished last row is left out, which the length check in ReadZpl then notices.
    return rows;
}

// Reads the first occurrence only, and stoi stops at the first character that is no digit:
// "^PQ2,0" gives 2.
int ZplNumber(const std::string& commands, const std::string& command, int otherwise) {
    const std::size_t at = commands.find(command);
    return at == std::string::npos ? otherwise : std::stoi(commands.substr(at + command.size()));
}

std::vector<PrintedPage> ReadZpl(const std::string& data) {
    std::vector<PrintedPage> pages;
    for (std::size_t at = 0; (at = data.find("~DG", at)) != std::string::npos;) {
        int total = 0, bytesPerRow = 0, headerLength = 0;
        // The name is skipped and %n is not counted, so a good header gives 2. headerLength then
        // leads to the first character of the data.
        if (std::sscanf(&data[at], "~DG%*[^,],%d,%d,%n", &total, &bytesPerRow, &headerLength) != 2)
            throw std::runtime_error("bad ZPL graphic");
        const std::size_t start = at + headerLength;
        // The picture's data holds no ^, so the next one ends it and begins the commands. The
        // search for another ~DG goes on from there.
        at = data.find('^', start);
        const std::vector<std::string> rows = ExpandZplRows(data.substr(start, at - start), 2 * bytesPerRow);
        if (std::ssize(rows) * bytesPerRow != total)
            throw std::runtime_error("ZPL graphic of the wrong length");

        const std::string commands = data.substr(at, data.find("^XZ", at) - at);
        // Rows are padded to whole bytes, so ^PW can be narrower: 812 dots take 102 bytes, or 816
        // dots. Without ^PW the padded width counts.
        Bitmap dots =
            Bitmap::Create(ZplNumber(commands, "^PW", 8 * bytesPerRow), total / bytesPerRow).value();
        for (int y = 0; y < dots.Height(); ++y) {
            // Each digit holds four dots, the leftmost in its highest bit, and a set bit is black.
            // Dot 5 is in digit 1 under the mask 8 >> 1 = 4.
            for (int x = 0; x < dots.Width(); ++x)
                dots.Row(y)[x] = platform::HexDigitValue(rows[y].at(x / 4)) & 8 >> x % 4 ? kBlack : kWhite;
        }
        pages.push_back({std::move(dots), ZplNumber(commands, "^PQ", 1), commands});
    }
    return pages;
}

// One channel of 1 or 8 bits.
std::vector<PrintedPage> ReadRaster(const std::filesystem::path& file) {
    // Data that is not raster gives no header, so the result is empty instead of an error, and
    // ReadPrinterData can try ZPL.
    const platform::Descriptor input(file, O_RDONLY);
    const platform::Handle<cups_raster_t, cupsRasterClose> raster(
        cupsRasterOpen(input.Number(), CUPS_RASTER_READ));
    std::vector<PrintedPage> pages;
    for (cups_page_header2_t header; cupsRasterReadHeader2(raster.get(), &header);) {
        Bitmap dots = Bitmap::Create(header.cupsWidth, header.cupsHeight).value();
        platform::Bytes row(header.cupsBytesPerLine);
        for (int y = 0; y < dots.Height(); ++y) {
            if (!cupsRasterReadPixels(raster.get(), row.data(), row.size()))
                throw std::runtime_error("short raster");
            for (int x = 0; x < dots.Width(); ++x) {
                // In 1-bit rows the leftmost dot is the highest bit: dot 10 is in byte 1, shifted
                // down by 5. The result is 0 or 255, as with 8 bits.
                const Pixel value =
                    header.cupsBitsPerPixel == 8 ? row.at(x) : (row.at(x / 8) >> (7 - x % 8) & 1) * 255;
                // The K colour space measures ink, so 255 is black there and has to be turned
                // round.
                const Pixel grey = header.cupsColorSpace == CUPS_CSPACE_K ? 255 - value : value;
                dots.Row(y)[x] = platform::MakePixel(255, grey, grey, grey);
            }
        }
        pages.push_back({std::move(dots), static_cast<int>(header.NumCopies), ""});
    }
    return pages;
}

// Only the right and bottom edges are checked; x and y must not be negative.
Pixel DotAt(const Bitmap& picture, int x, int y) {
    return x < picture.Width() && y < picture.Height() ? picture.Row(y)[x] : kWhite;
}

}  // namespace

std::vector<PrintedPage> ReadPrinterData(const std::filesystem::path& file) {
    std::vector<PrintedPage> pages = ReadRaster(file);
    if (pages.empty()) pages = ReadZpl(ReadFile(file));
    if (pages.empty()) throw std::runtime_error("no page in " + file.string());
    return pages;
}

// Ghostscript numbers its files from 1, hence size() + 1. The first number without a file reads as
// empty and ends the loop.
std::vector<Bitmap> ReadPdf(const std::filesystem::path& file, int dpi) {
    const TempFolder folder;
    const CommandResult result =
        RunCommand({"gs", "-q", "-sDEVICE=png16m", "-r" + std::to_string(dpi), "-o", folder / "%d", file});
    if (result.exitCode != 0) throw std::runtime_error(result.output);

    std::vector<Bitmap> pages;
    for (std::string png; !(png = ReadFile(folder / std::to_string(pages.size() + 1))).empty();)
        pages.push_back(platform::DecodePicture(platform::AsBytes(png)).value());
    return pages;
}

// Any difference in colour counts, however slight. The larger extent of the two is compared, so
// extra white rows cost nothing but extra ink does.
int DifferingDots(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    for (int y = 0; y < std::max(a.Height(), b.Height()); ++y) {
        for (int x = 0; x < std::max(a.Width(), b.Width()); ++x) count += DotAt(a, x, y) != DotAt(b, x, y);
    }
    return count;
}

}  // namespace test
