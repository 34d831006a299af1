#pragma once

#include <map>
#include <span>
#include <string>

#include "platform/printing/cups/connection.h"
#include "platform/printing/printer.h"

namespace platform::cups {

struct Job {
    std::string title;
    std::map<std::string, std::string> options;  // an empty value leaves the option out
    const char* format;
    std::span<const ByteView> document;
};

// The value of the option PageSize for a paper of so many points.
std::string CustomPageSize(double width, double height);

// Hands jobs to one queue.
class Spooler {
public:
    Spooler(Connection connection, ipp_t* queueAttributes);

    bool AcceptsJobs() const { return m_acceptsJobs; }

    // A job that is not taken whole is cancelled.
    PrintOutcome Submit(const Job& job);

private:
    Connection m_connection;
    bool m_acceptsJobs;
};

}  // namespace platform::cups
