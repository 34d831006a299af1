#include "platform/printing/cups/cancels.h"

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

#include "platform/printing/cups/kept_connections.h"

namespace platform::cups {
namespace {

// The user has already waited for the job itself.
constexpr std::chrono::seconds kCancelPatience{1};

// Between the tries of a server that stays silent.
constexpr std::chrono::seconds kPause{1};

// Any answer will do: a job that has already gone, or whose number now belongs to another, needs no cancel.
bool TryCancel(Connection& queue, const JobId& job) {
    queue.SetPatience(kCancelPatience);
    if (!job.uuid.empty()) {
        const std::optional<std::string> uuid = UuidOf(queue, job.number);
        if (!uuid) return false;
        if (*uuid != job.uuid) return true;
    }
    return queue.Exchange(queue.NewJobRequest(IPP_OP_CANCEL_JOB, job.number)) != nullptr;
}

struct Cancel {
    std::string server;  // of the thread that printed
    int port;
    std::string queue;
    JobId job;

    bool Try() const {
        cupsSetServer(server.c_str());
        ippSetPort(port);
        Connection connection(queue);
        return TryCancel(connection, job);
    }
};

class Retries {
public:
    void Add(Cancel cancel) {
        const std::scoped_lock lock(m_lock);
        m_pending.push_back(std::move(cancel));
        if (!m_thread.joinable()) m_thread = std::jthread([this](std::stop_token stop) { Run(stop); });
        m_added.notify_one();
    }

private:
    void Run(std::stop_token stop) {
        std::unique_lock lock(m_lock);
        // Once the program ends, the wait still says whether a cancel is pending.
        while (m_added.wait(lock, stop, [this] { return !m_pending.empty(); }) && !stop.stop_requested()) {
            std::vector<Cancel> trying = std::exchange(m_pending, {});
            lock.unlock();
            std::erase_if(trying,
                          [&stop](const Cancel& cancel) { return !stop.stop_requested() && cancel.Try(); });
            lock.lock();
            m_pending.insert(m_pending.end(), trying.begin(), trying.end());
            if (!m_pending.empty()) m_added.wait_for(lock, stop, kPause, [] { return false; });
        }
    }

    std::mutex m_lock;
    std::condition_variable_any m_added;
    std::vector<Cancel> m_pending;
    std::jthread m_thread;  // last, so that it ends first
};

}  // namespace

std::optional<std::string> UuidOf(Connection& queue, int number) {
    Message request = queue.NewJobRequest(IPP_OP_GET_JOB_ATTRIBUTES, number);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "job-uuid");
    const Message reply = queue.Exchange(std::move(request));
    if (!reply) return std::nullopt;
    return UriOf(reply.get(), "job-uuid");
}

bool CancelJob(Connection& queue, const JobId& job) {
    if (TryCancel(queue, job)) return true;
    // Without a uuid, a try a second later could no longer tell this job from the next one of its number.
    if (job.uuid.empty()) return false;
    static Retries retries;
    retries.Add({cupsServer(), ippPort(), queue.Queue(), job});
    return false;
}

}  // namespace platform::cups
