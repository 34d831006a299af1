#include "platform/printing/cups/kept_connections.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/printing/printer.h"

namespace platform::cups {
namespace {

using Clock = std::chrono::steady_clock;

// Enough to keep the spooler busy, and few beside other programs under the 100 clients that a server takes by
// default.
constexpr int kConnectionsPerServer = 4;

// Well before a server hangs up on a silent client, so that it does not do so under a request.
constexpr std::chrono::seconds kIdleLife{10};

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
    // Since when it has answered nothing, as far as has been found out, and when that was found out last.
    std::optional<Clock::time_point> silentSince;
    Clock::time_point silenceFound;
    std::condition_variable returned;

    void DropExpired(Clock::time_point now) {
        std::erase_if(idle, [now](const Idle& kept) { return now - kept.since >= kIdleLife; });
    }

    // Whether it was found silent for `patience` after `since`, and only just: a request that comes later
    // tries again, even when it belongs to a print that was asked for before.
    bool WasFoundSilent(Clock::time_point since, Clock::duration patience, Clock::time_point now) const {
        return silentSince && silenceFound >= since && silenceFound - *silentSince >= patience &&
               now - silenceFound < patience;
    }

    void Answered(Clock::time_point now) {
        lastAnswer = now;
        silentSince.reset();
    }

    void LeftUnanswered(Clock::time_point now, Clock::duration patience) {
        const Clock::time_point asked = now - patience;
        if (lastAnswer >= asked) return;  // it answered someone meanwhile
        silentSince = std::min(silentSince.value_or(asked), asked);
        silenceFound = now;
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

std::string ThisServer() {
    return cupsServer() + (":" + std::to_string(ippPort()));
}

bool IsSilent() {
    const std::string address = ThisServer();
    const std::scoped_lock lock(g_lock);
    const auto found = Servers().find(address);
    return found != Servers().end() && found->second.silentSince.has_value();
}

Lease::Lease(std::chrono::milliseconds patience) : m_patience(patience) {
    const std::string address = ThisServer();
    const Clock::time_point printAsked = PrintAskedAt::OfThisThread();
    std::unique_lock lock(g_lock);
    const Clock::time_point asked = Clock::now();
    for (auto& [_, server] : Servers()) server.DropExpired(asked);

    Server& server = Servers()[address];
    const auto failed = [&] {
        return server.WasFoundSilent(std::min(asked, printAsked), patience, Clock::now());
    };
    const auto full = [&server] { return server.idle.empty() && server.lent >= kConnectionsPerServer; };
    if (failed()) return;
    if (full()) {
        // A connection that comes back after a failure does not count: each waiter would get its own
        // time-out.
        const auto deadline = [&] { return std::max(asked, server.lastAnswer) + patience; };
        while (full() && !failed() && Clock::now() < deadline()) server.returned.wait_until(lock, deadline());
        if (full() || failed() || Clock::now() >= deadline()) return;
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
        const Clock::time_point connecting = Clock::now();
        m_http.reset(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                  static_cast<int>(patience.count()), nullptr));
        m_timedOut = !m_http && Clock::now() - connecting >= patience;
    }
    if (m_http) httpSetTimeout(m_http.get(), std::chrono::duration<double>(patience).count(), &HangUp, this);
}

Lease::~Lease() {
    if (!m_server) return;
    const std::scoped_lock lock(g_lock);
    --m_server->lent;
    const Clock::time_point now = Clock::now();
    if (m_http && m_kept) {
        m_server->Answered(now);
        httpSetTimeout(m_http.get(), std::chrono::duration<double>(m_patience).count(), &HangUp, nullptr);
        m_server->idle.push_back({std::move(m_http), now});
    }
    if (!m_timedOut) {
        m_server->returned.notify_one();
        return;
    }
    // Whoever waits for the same silence gives up now.
    m_server->LeftUnanswered(now, m_patience);
    m_server->returned.notify_all();
}

// After a time-out libcups tries again in several places, unless the socket is dead.
int Lease::HangUp(http_t* http, void* lease) {
    if (lease) static_cast<Lease*>(lease)->m_timedOut = true;
    shutdown(httpGetFd(http), SHUT_RDWR);
    return 0;
}

}  // namespace platform::cups
