#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/printing/page.h"

namespace platform {

// Where the printer cannot make copies itself, the page is repeated. CUPS has the same limit for copies.
constexpr int kMaxRepeatedPages = 9999;

enum class PrintOutcome {
    kTaken,          // the spooler has the whole job
    kDropped,        // it has none of it
    kMayStillPrint,  // it was cut off, and the spooler has not yet heard that it is cancelled
};

// A printer with its paper chosen, for one thread. No call waits long for a silent spooler.
class Printer {
public:
    // With the printer's own paper when none is given, or the driver refuses it. Null when there is no such
    // printer, or the spooler does not answer.
    static std::unique_ptr<Printer> Open(const std::string& name, const std::optional<CustomPaper>& paper);

    virtual ~Printer() = default;

    virtual bool AcceptsJobs() const = 0;

    // In the printer's dots.
    virtual Size PrintableArea() const = 0;

    // One job of at least one copy. What the spooler does not take whole is cancelled.
    virtual PrintOutcome Print(const std::string& title, const Page& page, int copies) = 0;
};

// While it lives, the prints of this thread count as asked for at `asked`. Once the spooler has been found
// silent, a print asked for before that gives up at once: it would only wait out the same silence again.
class PrintAskedAt {
public:
    using Clock = std::chrono::steady_clock;

    explicit PrintAskedAt(Clock::time_point asked);
    ~PrintAskedAt();
    PrintAskedAt(const PrintAskedAt&) = delete;
    PrintAskedAt& operator=(const PrintAskedAt&) = delete;

    // Now, unless one lives.
    static Clock::time_point OfThisThread();

private:
    std::optional<Clock::time_point> m_outer;
};

}  // namespace platform
