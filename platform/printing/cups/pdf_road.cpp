/*
 * Prints a page as a PDF whose paper, margins and resolution are settled once, in the constructor.
 * The layout starts from the queue's default media and gives way to a custom paper only if the
 * driver takes that size. Print then encodes each page to this layout and hands it to the spooler.
 */
#include "platform/printing/cups/pdf_road.h"

#include <cmath>

namespace platform::cups {
namespace {

// For a queue that does not say: A4 at 300 dpi.
constexpr double kUsualWidth = 595, kUsualHeight = 842;
constexpr int kUsualResolution = 300;

Size ResolutionOf(ipp_t* attributes) {
    Size resolution;
    ipp_res_t unit = IPP_RES_PER_INCH;
    resolution.width =
        ippGetResolution(ippFindAttribute(attributes, "printer-resolution-default", IPP_TAG_RESOLUTION), 0,
                         &resolution.height, &unit);
    // A missing attribute gives a width of 0, and so the usual resolution, as does one in dots per
    // centimetre.
    const bool usable = resolution.width > 0 && resolution.height > 0 && unit == IPP_RES_PER_INCH;
    return usable ? resolution : Size{kUsualResolution, kUsualResolution};
}

int Dots(double points, int resolution) {
    return static_cast<int>(std::lround(points / kPointsPerInch * resolution));
}

PdfLayout OwnPaper(ipp_t* attributes, Size resolution) {
    ipp_t* media =
        ippGetCollection(ippFindAttribute(attributes, "media-col-default", IPP_TAG_BEGIN_COLLECTION), 0);
    // IPP has hundredths of a millimetre, which were whole points in the PPD.
    const auto points = [media](const char* name) {
        // A width of 21000 is 595.28 points and becomes 595. A missing margin counts as 0.
        return std::round(IntegerOf(media, name) * kPointsPerInch / 2540);
    };

    double width = points("media-size/x-dimension"), height = points("media-size/y-dimension");
    // Both are replaced even if only one is missing, so that the sides belong to the same paper.
    if (width <= 0 || height <= 0) width = kUsualWidth, height = kUsualHeight;
    const double left = points("media-left-margin"), top = points("media-top-margin");
    return {width,
            height,
            resolution,
            {Dots(left, resolution.width), Dots(top, resolution.height)},
            {Dots(width - left - points("media-right-margin"), resolution.width),
             Dots(height - top - points("media-bottom-margin"), resolution.height)}};
}

// In whole points, or the filters would shift the picture by a row.
PdfLayout PaperAround(Size area, const Margins& margins, Size resolution) {
    // 800 dots at 203 dpi without margins are 283.74 points, so the paper is 284 wide. Rounding up
    // keeps it from being smaller than the area, which itself stays in exact dots.
    return {std::ceil(area.width * kPointsPerInch / resolution.width + margins.left + margins.right),
            std::ceil(area.height * kPointsPerInch / resolution.height + margins.top + margins.bottom),
            resolution,
            {Dots(margins.left, resolution.width), Dots(margins.top, resolution.height)},
            area};
}

}  // namespace

PdfRoad::PdfRoad(Spooler spooler, const Driver& driver, ipp_t* queueAttributes,
                 const std::optional<CustomPaper>& paper)
    : m_spooler(std::move(spooler)), m_layout(OwnPaper(queueAttributes, ResolutionOf(queueAttributes))) {
    if (!paper) return;
    const PdfLayout custom =
        PaperAround(paper->DotsAt(m_layout.resolution), driver.CustomMargins(), m_layout.resolution);
    // The size tested includes the driver's margins. When it is refused, the queue's own layout
    // stays and m_pageSize is not set, so the two still agree.
    if (!driver.TakesCustomSize(custom.width, custom.height)) return;
    m_layout = custom;
    m_pageSize = CustomPageSize(custom.width, custom.height);
}

PrintOutcome PdfRoad::Print(const std::string& title, const Page& page, int copies) {
    const std::optional<Bytes> pdf = EncodePdf(page, m_layout, 1);
    if (!pdf) return PrintOutcome::kDropped;
    const ByteView document[] = {*pdf};
    // The PDF holds the page at its final size, so scaling and rotation are turned off. The copies
    // are left to the job's options.
    return m_spooler.Submit({title,
                             {{"PageSize", m_pageSize},
                              {"copies", std::to_string(copies)},
                              {"print-scaling", "none"},
                              {"pdfAutoRotate", "false"}},
                             "application/pdf",
                             document});
}

}  // namespace platform::cups
