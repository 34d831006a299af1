// The page goes straight to the driver, dot for dot.
#pragma once

#include "platform/printing/cups/driver.h"
#include "platform/printing/cups/spooler.h"
#include "platform/printing/printer.h"

namespace platform::cups {

struct RasterLayout {
    cups_page_header2_t
        header;            // from the PPD, which knows the darkness, speed and media that the user has set
    std::string pageSize;  // empty for the queue's own paper
    bool driverMakesCopies;
};

// Nothing unless the driver takes 1-bit raster.
std::optional<RasterLayout> RasterLayoutFor(Driver& driver, const std::optional<CustomPaper>& paper);

class RasterRoad : public Printer {
public:
    RasterRoad(Spooler spooler, RasterLayout layout)
        : m_spooler(std::move(spooler)), m_layout(std::move(layout)) {}

    bool AcceptsJobs() const override { return m_spooler.AcceptsJobs(); }
    Size PrintableArea() const override;
    PrintOutcome Print(const std::string& title, const Page& page, int copies) override;

private:
    Spooler m_spooler;
    RasterLayout m_layout;
};

}  // namespace platform::cups
