// Connections to the print server, kept from one request to the next. A server takes only so many clients at
// once and turns the rest away, so requests wait here for a connection instead of opening more.
#pragma once

#include <cups/cups.h>

#include <chrono>
#include <string>

#include "platform/base/handle.h"

namespace platform::cups {

using Http = Handle<http_t, httpClose>;

// The print server of this thread, as host and port.
std::string ThisServer();

// Whether this thread's print server has left a request unanswered since it last answered one.
bool IsSilent();

// One connection to this thread's print server, for one request and its reply.
class Lease {
public:
    // Waits while the server's connections are all lent, but not once none has been answered for `patience`.
    // From then on a server that stays silent for `patience` has failed. There is no connection either when
    // the server has been silent for `patience` since this thread's print was asked for.
    explicit Lease(std::chrono::milliseconds patience);
    ~Lease();
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    // Null when there is no connection.
    http_t* get() const { return m_http.get(); }

    // The reply has been read whole, so another request can follow. Any other connection is closed at the
    // end of its lease: nobody knows what the server may still send on it.
    void Keep() { m_kept = true; }

    struct Server;

private:
    static int HangUp(http_t* http, void* lease);

    std::chrono::milliseconds m_patience;
    Server* m_server = nullptr;
    Http m_http;
    bool m_kept = false;
    bool m_timedOut = false;
};

}  // namespace platform::cups
