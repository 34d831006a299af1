#include "platform/printing/cups/raster_road.h"

#include <algorithm>
#include <vector>

#include "platform/printing/halftone.h"

namespace platform::cups {
namespace {

// The stream's signature, which comes once before its pages.
constexpr std::size_t kSignatureBytes = sizeof(std::uint32_t);

// Runs of one byte, and stretches of differing bytes, each at most this long.
constexpr std::size_t kLongestRun = 128;

// One row, as runs that the raster's readers expand: a count below 128 repeats the next byte once more
// than it says, and a count of 257 - n is followed by n bytes as they are.
void CompressRow(ByteView row, Bytes& to) {
    for (std::size_t at = 0; at < row.size();) {
        std::size_t end = at + 1;
        while (end < row.size() && end - at < kLongestRun && row[end] == row[at]) ++end;
        if (end - at == 1) {
            while (end < row.size() && end - at < kLongestRun &&
                   !(end + 1 < row.size() && row[end] == row[end + 1]))
                ++end;
        }
        const std::size_t length = end - at;
        if (length == 1 || row[at + 1] == row[at]) {
            to.insert(to.end(), {static_cast<std::uint8_t>(length - 1), row[at]});
        } else {
            to.push_back(static_cast<std::uint8_t>(257 - length));
            to.insert(to.end(), row.begin() + at, row.begin() + end);
        }
        at = end;
    }
}

// The signature and one page of compressed CUPS raster, which every driver of 1-bit raster reads. A label is
// mostly blank rows and runs of one byte: it shrinks to an eighth, and the spooler takes it in one read
// instead of four. Each page is compressed on its own, so the page can be repeated as it is. The rows are
// compressed here, as libcups compares every byte with a call of its own.
std::optional<Bytes> CompressedRaster(cups_page_header2_t& header, ByteView dots) {
    Bytes raster;
    {
        const auto append = [](void* to, unsigned char* bytes, std::size_t size) -> ssize_t {
            static_cast<Bytes*>(to)->insert(static_cast<Bytes*>(to)->end(), bytes, bytes + size);
            return static_cast<ssize_t>(size);
        };
        const Handle<cups_raster_t, cupsRasterClose> writer(
            cupsRasterOpenIO(append, &raster, CUPS_RASTER_WRITE_COMPRESSED));
        if (!writer || raster.size() != kSignatureBytes || !cupsRasterWriteHeader2(writer.get(), &header))
            return std::nullopt;
    }
    // Each row begins with how many times it comes again, up to 255 times.
    constexpr std::size_t kMostRepeats = 255;
    const std::size_t width = header.cupsBytesPerLine;
    if (width == 0 || dots.size() != width * header.cupsHeight) return std::nullopt;
    for (std::size_t at = 0; at < dots.size();) {
        const ByteView row = dots.subspan(at, width);
        std::size_t repeats = 0;
        while (repeats < kMostRepeats && at + (repeats + 2) * width <= dots.size() &&
               std::ranges::equal(row, dots.subspan(at + (repeats + 1) * width, width)))
            ++repeats;
        raster.push_back(static_cast<std::uint8_t>(repeats));
        CompressRow(row, raster);
        at += (repeats + 1) * width;
    }
    return raster;
}

// The paper grows by the driver's margins, which would otherwise crop it. Empty when the driver refuses.
std::string PageSizeFor(const Driver& driver, const CustomPaper& paper) {
    constexpr double kPointsPerTenth = 72 / 254.0;
    const Margins margins = driver.CustomMargins();
    const double width = paper.tenths.width * kPointsPerTenth + margins.left + margins.right;
    const double height = paper.tenths.height * kPointsPerTenth + margins.top + margins.bottom;
    return driver.TakesCustomSize(width, height) ? CustomPageSize(width, height) : "";
}

}  // namespace

std::optional<RasterLayout> RasterLayoutFor(Driver& driver, const std::optional<CustomPaper>& paper) {
    const std::string pageSize = paper ? PageSizeFor(driver, *paper) : "";
    std::optional<cups_page_header2_t> header = driver.BilevelHeader(pageSize);
    if (!header) return std::nullopt;

    if (!pageSize.empty()) {
        const Size area = paper->DotsAt(
            {static_cast<int>(header->HWResolution[0]), static_cast<int>(header->HWResolution[1])});
        header->cupsWidth = area.width;
        header->cupsHeight = area.height;
        header->cupsBytesPerLine = BytesPerRow(area);
    }
    return RasterLayout{*header, pageSize, driver.MakesCopies()};
}

Size RasterRoad::PrintableArea() const {
    return {static_cast<int>(m_layout.header.cupsWidth), static_cast<int>(m_layout.header.cupsHeight)};
}

PrintOutcome RasterRoad::Print(const std::string& title, const Page& page, int copies) {
    // The job's option "copies" is the work of a filter that this road passes by.
    cups_page_header2_t header = m_layout.header;
    header.NumCopies = m_layout.driverMakesCopies ? copies : 1;
    const int pages = m_layout.driverMakesCopies ? 1 : copies;
    if (pages > kMaxRepeatedPages) return PrintOutcome::kDropped;

    std::optional<Bytes> dots = Halftone(page, PrintableArea());
    if (!dots) return PrintOutcome::kDropped;
    if (header.cupsColorSpace == CUPS_CSPACE_W)
        for (std::uint8_t& byte : *dots) byte = ~byte;

    const std::optional<Bytes> raster = CompressedRaster(header, *dots);
    if (!raster) return PrintOutcome::kDropped;
    const ByteView signature = ByteView(*raster).first(kSignatureBytes);
    const ByteView onePage = ByteView(*raster).subspan(kSignatureBytes);
    std::vector<ByteView> document = {signature};
    document.insert(document.end(), pages, onePage);
    return m_spooler.Submit(
        {title, {{"PageSize", m_layout.pageSize}}, "application/vnd.cups-raster", document});
}

}  // namespace platform::cups
