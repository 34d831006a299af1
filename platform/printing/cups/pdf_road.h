// The page goes through the spooler's filters, as a PDF whose pixels fall on the printer's dots.
#pragma once

#include "platform/printing/cups/driver.h"
#include "platform/printing/cups/spooler.h"
#include "platform/printing/pdf.h"
#include "platform/printing/printer.h"

namespace platform::cups {

class PdfRoad : public Printer {
public:
    PdfRoad(Spooler spooler, const Driver& driver, ipp_t* queueAttributes,
            const std::optional<CustomPaper>& paper);

    bool AcceptsJobs() const override { return m_spooler.AcceptsJobs(); }
    Size PrintableArea() const override { return m_layout.printable; }
    PrintOutcome Print(const std::string& title, const Page& page, int copies) override;

private:
    Spooler m_spooler;
    PdfLayout m_layout;
    std::string m_pageSize;  // empty for the queue's own paper
};

}  // namespace platform::cups
