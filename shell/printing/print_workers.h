#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <list>
#include <mutex>
#include <optional>

#include "shell/bridge_result.h"

// Runs print jobs on other threads, and outlives them all: its destruction waits for the jobs, so it must go
// before whatever they use. One thread owns it.
class PrintWorkers {
public:
    using Job = std::function<BridgeResult()>;
    using Answer = std::function<void(const BridgeResult&)>;

    // On a thread of its own. `answer` is called exactly once, on that thread; with a failure if the job
    // throws. When no thread can be started, it gets the failure at once, on the caller's.
    void Start(Job job, const Answer& answer);

    // The same, but these jobs share one thread, and run in the order in which they came.
    void StartInTurn(Job job, const Answer& answer);

    // Returns when every job has been answered.
    void Wait() { m_threads.clear(); }

private:
    struct Task {
        Job job;
        Answer answer;
        // A job that waited in line behind one that found the spooler silent gives up with it.
        std::chrono::steady_clock::time_point asked = std::chrono::steady_clock::now();

        void Run() const;
    };

    bool Launch(std::function<void()> work);
    std::optional<Task> NextInTurn();

    std::mutex m_lineLock;
    std::deque<Task> m_line;
    bool m_isLineServed = false;
    std::list<std::future<void>> m_threads;  // Last, and each one joins its thread when it goes.
};
