// Plain IPP. The friendlier calls of libcups search the network, and can wait on a frozen server for minutes.
#pragma once

#include <cups/cups.h>

#include <chrono>
#include <initializer_list>
#include <span>
#include <string>

#include "platform/base/bytes.h"
#include "platform/base/handle.h"

namespace platform::cups {

using Message = Handle<ipp_t, ippDelete>;

// 0 when the message has no such attribute.
int IntegerOf(ipp_t* message, const char* name);
// Empty when the message has no such attribute.
std::string UriOf(ipp_t* message, const char* name);

// To one queue of the user's print server, or to the server itself. Each request borrows a kept connection.
class Connection {
public:
    explicit Connection(std::string queue = {});

    // From now on a server that stays silent for `patience` has failed.
    void SetPatience(std::chrono::milliseconds patience) { m_patience = patience; }

    const std::string& Queue() const { return m_queue; }

    Message NewRequest(ipp_op_t operation) const;
    // One about the job of that number.
    Message NewJobRequest(ipp_op_t operation, int id) const;

    // The reply when the server did what was asked, else null. `document` follows the request.
    Message Ask(Message request, std::span<const ByteView> document = {});
    Message Query(ipp_op_t operation, std::initializer_list<const char*> attributes);

    // The reply whatever the server made of the request; null when none came whole.
    Message Exchange(Message request, std::span<const ByteView> document = {});

    // Writes the queue's driver description to `file`.
    http_status_t FetchPpd(int file);

private:
    std::string Resource() const { return m_queue.empty() ? "/" : "/printers/" + m_queue; }

    std::string m_queue;
    std::chrono::milliseconds m_patience;
};

}  // namespace platform::cups
