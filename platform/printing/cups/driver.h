#pragma once

#include <cups/ppd.h>
#include <cups/raster.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/printing/cups/connection.h"

namespace platform::cups {

// In points.
struct Margins {
    double left = 0, bottom = 0, right = 0, top = 0;
};

// What a queue's PPD says. Threads may share it.
class Driver {
public:
    // Fetched again only after the queue has been changed. Null when the server fails.
    static std::shared_ptr<Driver> Of(Connection& connection, ipp_t* queueAttributes);

    // Null for a queue that passes its jobs on as they are.
    explicit Driver(ppd_file_t* ppd) : m_ppd(ppd) {}

    Margins CustomMargins() const;
    bool TakesCustomSize(double width, double height) const;

    // For that PageSize, or the queue's own when it is empty. Nothing unless the driver takes 1-bit
    // raster.
    std::optional<cups_page_header2_t> BilevelHeader(const std::string& pageSize);

    // Whether it obeys the header's number of copies.
    bool MakesCopies() const;

private:
    bool HasFilter(std::string_view part) const;

    Handle<ppd_file_t, ppdClose> m_ppd;
    std::mutex m_marking;  // choices are made inside the PPD
};

}  // namespace platform::cups
