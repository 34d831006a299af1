/*
 * Fetches a queue's PPD, keeps the parsed result for later calls, and answers questions about
 * paper, raster and copies from it. Of goes to the server only when no kept Driver matches the
 * queue's change time; the other methods read the parsed PPD alone, and each copes with there
 * being none.
 */
#include "platform/printing/cups/driver.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <map>

namespace platform::cups {
namespace {

// Null when the request itself failed, so that a later call asks again. Any other refusal, such as
// a missing PPD, gives a Driver without one.
std::shared_ptr<Driver> Fetch(Connection& connection) {
    const int file = memfd_create("ppd", MFD_CLOEXEC);
    if (file < 0) return nullptr;
    const http_status_t status = connection.FetchPpd(file);
    if (status != HTTP_STATUS_OK) {
        close(file);
        return status == HTTP_STATUS_ERROR ? nullptr : std::make_shared<Driver>(nullptr);
    }
    lseek(file, 0, SEEK_SET);
    return std::make_shared<Driver>(ppdOpenFd(file));  // which closes the file
}

}  // namespace

std::shared_ptr<Driver> Driver::Of(Connection& connection, ipp_t* queueAttributes) {
    struct Kept {
        int changed = 0;
        std::shared_ptr<Driver> driver;
    };
    static std::mutex mutex;
    static std::map<std::string, Kept> kept;

    const std::string key = cupsServer() + ("/" + connection.Queue());
    const int changed = IntegerOf(queueAttributes, "printer-config-change-time");
    if (const std::scoped_lock lock(mutex); kept[key].driver && kept[key].changed == changed)
        return kept[key].driver;

    // Fetched outside the lock, so that a slow server does not hold up threads that ask about
    // other queues.
    const std::shared_ptr<Driver> driver = Fetch(connection);
    // The server counts in seconds, so a second change within this one would go unseen.
    if (changed != 0 && changed < IntegerOf(queueAttributes, "printer-up-time")) {
        // A change at 500 is kept from an up-time of 501 on; a change time of 0, as for a missing
        // attribute, never is.
        const std::scoped_lock lock(mutex);
        kept[key] = {changed, driver};
    }
    return driver;
}

Margins Driver::CustomMargins() const {
    if (!m_ppd) return {};
    const auto& [left, bottom, right, top] = m_ppd->custom_margins;
    return {left, bottom, right, top};
}

bool Driver::TakesCustomSize(double width, double height) const {
    if (!m_ppd) return true;
    return m_ppd->variable_sizes && m_ppd->custom_min[0] <= width && width <= m_ppd->custom_max[0] &&
           m_ppd->custom_min[1] <= height && height <= m_ppd->custom_max[1];
}

std::optional<cups_page_header2_t> Driver::BilevelHeader(const std::string& pageSize) {
    if (!HasFilter("application/vnd.cups-raster")) return std::nullopt;

    const std::scoped_lock lock(m_marking);
    // The marks stay in the shared PPD: without this, the page size of an earlier call would still
    // apply.
    ppdMarkDefaults(m_ppd.get());
    if (!pageSize.empty()) ppdMarkOption(m_ppd.get(), "PageSize", pageSize.c_str());

    cups_page_header2_t header;
    if (cupsRasterInterpretPPD(&header, m_ppd.get(), 0, nullptr, nullptr) != 0) return std::nullopt;
    const bool inkOrLight = header.cupsColorSpace == CUPS_CSPACE_K || header.cupsColorSpace == CUPS_CSPACE_W;
    return header.cupsBitsPerPixel == 1 && inkOrLight ? std::optional(header) : std::nullopt;
}

bool Driver::MakesCopies() const {
    // CUPS's own EPL drivers claim to, and print one label.
    constexpr int kEplLine = 0x10, kEplPage = 0x11;
    if (HasFilter("rastertolabel") && (m_ppd->model_number == kEplLine || m_ppd->model_number == kEplPage))
        return false;
    return m_ppd && !m_ppd->manual_copies;
}

// A filter's line holds a MIME type and a program, so either can be looked for. True implies a
// PPD, which callers rely on before they use m_ppd.
bool Driver::HasFilter(std::string_view part) const {
    return m_ppd &&
           std::any_of(m_ppd->filters, m_ppd->filters + m_ppd->num_filters, [part](std::string_view filter) {
               return filter.find(part) != std::string_view::npos;
           });
}

}  // namespace platform::cups
