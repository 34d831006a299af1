#pragma once

#include <map>
#include <span>
#include <string>

#include "platform/printing/cups/connection.h"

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

    // False when the job was not taken whole. It is then cancelled.
    bool Submit(const Job& job);

private:
    void Cancel(int id);
    Message NewJobRequest(ipp_op_t operation, int id) const;

    Connection m_connection;
    bool m_acceptsJobs;
};

}  // namespace platform::cups
