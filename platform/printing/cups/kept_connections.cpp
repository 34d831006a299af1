#include "platform/printing/cups/kept_connections.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platform::cups {
namespace {

using Clock = std::chrono::steady_clock;

// Enough to keep the spooler busy, and few beside other programs under the 100 clients that a server takes by
// default.
constexpr int kConnectionsPerServer = 4;

// Well before a server hangs up on a silent client, so that it does not do so under a request.
constexpr std::chrono::seconds kIdleLife{10};

// After a time-out libcups tries again in several places, unless the socket is dead.
int HangUp(http_t* http, void*) {
    shutdown(httpGetFd(http), SHUT_RDWR);
    return 0;
}

// Whether the server has closed it, or sent what nobody asked for.
bool IsSpoilt(http_t* http) {
    pollfd socket = {.fd = httpGetFd(http), .events = POLLIN, .revents = 0};
    return poll(&socket, 1, 0) != 0;
}

struct Idle {
    Http http;
    Clock::time_point since;
};

}  // namespace

struct Lease::Server {
    std::vector<Idle> idle;  // the last to come back at the end
    int lent = 0;
    Clock::time_point lastAnswer;
    std::condition_variable returned;

    void DropExpired(Clock::time_point now) {
        std::erase_if(idle, [now](const Idle& kept) { return now - kept.since >= kIdleLife; });
    }
};

namespace {

std::mutex g_lock;

// By address. A server is never forgotten, but its connections are.
std::map<std::string, Lease::Server>& Servers() {
    static std::map<std::string, Lease::Server> servers;
    return servers;
}

}  // namespace

Lease::Lease(std::chrono::seconds patience) {
    const std::string address = cupsServer() + (":" + std::to_string(ippPort()));
    std::unique_lock lock(g_lock);
    const Clock::time_point asked = Clock::now();
    for (auto& [_, server] : Servers()) server.DropExpired(asked);

    Server& server = Servers()[address];
    const auto full = [&server] { return server.idle.empty() && server.lent >= kConnectionsPerServer; };
    if (full()) {
        // A connection that comes back after a failure does not count: each waiter would get its own
        // time-out.
        const auto deadline = [&] { return std::max(asked, server.lastAnswer) + patience; };
        while (full() && Clock::now() < deadline()) server.returned.wait_until(lock, deadline());
        if (full() || Clock::now() >= deadline()) return;
    }
    m_server = &server;
    ++server.lent;
    while (!m_http && !server.idle.empty()) {
        m_http = std::move(server.idle.back().http);
        server.idle.pop_back();
        if (IsSpoilt(m_http.get())) m_http.reset();
    }
    lock.unlock();

    if (!m_http) {
        m_http.reset(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                  static_cast<int>(std::chrono::milliseconds(patience).count()), nullptr));
    }
    if (m_http) httpSetTimeout(m_http.get(), static_cast<double>(patience.count()), &HangUp, nullptr);
}

Lease::~Lease() {
    if (!m_server) return;
    const std::scoped_lock lock(g_lock);
    --m_server->lent;
    if (m_http && m_kept) {
        m_server->lastAnswer = Clock::now();
        m_server->idle.push_back({std::move(m_http), m_server->lastAnswer});
    }
    m_server->returned.notify_one();
}

}  // namespace platform::cups
