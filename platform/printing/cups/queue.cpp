/*
 * Turns a queue's name into a printer, or into null when the name, the query or the driver fails.
 * One answer from the queue serves the driver, the spooler and the PDF layout. The driver then
 * decides the road: raster if a layout comes back for this paper, PDF otherwise.
 */
#include "platform/printing/cups/queue.h"

#include "platform/printing/cups/driver.h"
#include "platform/printing/cups/pdf_road.h"
#include "platform/printing/cups/raster_road.h"

namespace platform::cups {
namespace {

// The name becomes part of an address. No queue has one of these characters, or a longer name.
bool IsQueueName(std::string_view name) {
    using namespace std::string_view_literals;
    // The suffix sv keeps the NUL in the set: as a C string, the list would end before its first
    // character.
    return !name.empty() && name.size() <= 127 &&
           name.find_first_of("\0\t\r\n /?#"sv) == std::string_view::npos;
}

}  // namespace

std::unique_ptr<Printer> OpenQueue(const std::string& name, const std::optional<CustomPaper>& paper) {
    if (!IsQueueName(name)) return nullptr;

    Connection connection(name);
    const Message attributes =
        connection.Query(IPP_OP_GET_PRINTER_ATTRIBUTES,
                         {"printer-is-accepting-jobs", "printer-config-change-time", "printer-up-time",
                          "media-col-default", "printer-resolution-default"});
    const std::shared_ptr<Driver> driver = attributes ? Driver::Of(connection, attributes.get()) : nullptr;
    if (!driver) return nullptr;

    // The driver has to be made first, as the connection moves away here.
    Spooler spooler(std::move(connection), attributes.get());
    if (const std::optional<RasterLayout> layout = RasterLayoutFor(*driver, paper))
        return std::make_unique<RasterRoad>(std::move(spooler), *layout);
    return std::make_unique<PdfRoad>(std::move(spooler), *driver, attributes.get(), paper);
}

}  // namespace platform::cups
