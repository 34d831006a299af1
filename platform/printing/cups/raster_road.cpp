#include "platform/printing/cups/raster_road.h"

#include <vector>

#include "platform/printing/halftone.h"

namespace platform::cups {
namespace {

// The stream's signature, which comes once before its pages.
constexpr std::size_t kSignatureBytes = sizeof(std::uint32_t);

// The signature and one page of compressed CUPS raster, which every driver of 1-bit raster reads. A label is
// mostly blank rows and runs of one byte: it shrinks to an eighth, and the spooler takes it in one read
// instead of four. Each page is compressed on its own, so the page can be repeated as it is.
std::optional<Bytes> CompressedRaster(cups_page_header2_t& header, ByteView dots) {
    Bytes raster;
    const auto append = [](void* to, unsigned char* bytes, std::size_t size) -> ssize_t {
        static_cast<Bytes*>(to)->insert(static_cast<Bytes*>(to)->end(), bytes, bytes + size);
        return static_cast<ssize_t>(size);
    };
    const Handle<cups_raster_t, cupsRasterClose> writer(
        cupsRasterOpenIO(append, &raster, CUPS_RASTER_WRITE_COMPRESSED));
    if (!writer || raster.size() != kSignatureBytes || !cupsRasterWriteHeader2(writer.get(), &header))
        return std::nullopt;
    // libcups takes the dots as writable, but only reads them. The page's last row is written with it.
    unsigned char* pixels = const_cast<unsigned char*>(dots.data());
    const bool whole =
        cupsRasterWritePixels(writer.get(), pixels, static_cast<unsigned>(dots.size())) == dots.size();
    return whole ? std::optional(std::move(raster)) : std::nullopt;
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

bool RasterRoad::Print(const std::string& title, const Page& page, int copies) {
    // The job's option "copies" is the work of a filter that this road passes by.
    cups_page_header2_t header = m_layout.header;
    header.NumCopies = m_layout.driverMakesCopies ? copies : 1;
    const int pages = m_layout.driverMakesCopies ? 1 : copies;
    if (pages > kMaxRepeatedPages) return false;

    std::optional<Bytes> dots = Halftone(page, PrintableArea());
    if (!dots) return false;
    if (header.cupsColorSpace == CUPS_CSPACE_W)
        for (std::uint8_t& byte : *dots) byte = ~byte;

    const std::optional<Bytes> raster = CompressedRaster(header, *dots);
    if (!raster) return false;
    const ByteView signature = ByteView(*raster).first(kSignatureBytes);
    const ByteView onePage = ByteView(*raster).subspan(kSignatureBytes);
    std::vector<ByteView> document = {signature};
    document.insert(document.end(), pages, onePage);
    return m_spooler.Submit(
        {title, {{"PageSize", m_layout.pageSize}}, "application/vnd.cups-raster", document});
}

}  // namespace platform::cups
