#include "platform/printing/cups/raster_road.h"

#include <vector>

#include "platform/printing/halftone.h"

namespace platform::cups {
namespace {

template <typename Record>
ByteView BytesOf(const Record& record) {
    return {reinterpret_cast<const std::uint8_t*>(&record), sizeof record};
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

    // Uncompressed CUPS raster, in this machine's byte order.
    static constexpr std::uint32_t kSignature = CUPS_RASTER_SYNC;
    std::vector<ByteView> document = {BytesOf(kSignature)};
    for (int i = 0; i < pages; ++i) document.insert(document.end(), {BytesOf(header), *dots});
    return m_spooler.Submit(
        {title, {{"PageSize", m_layout.pageSize}}, "application/vnd.cups-raster", document});
}

}  // namespace platform::cups
