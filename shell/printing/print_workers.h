#pragma once

#include <functional>
#include <future>
#include <list>

#include "shell/bridge_result.h"

// Runs each print job on a thread of its own, and outlives them all: its destruction waits for the jobs,
// so it must go before whatever they use. One thread owns it.
class PrintWorkers {
public:
    using Job = std::function<BridgeResult()>;
    using Answer = std::function<void(const BridgeResult&)>;

    // `answer` is called exactly once, on the job's thread; with a failure if the job throws. When no thread
    // can be started, it gets the failure at once, on the caller's.
    void Start(Job job, const Answer& answer);

    // Returns when every job has been answered.
    void Wait() { m_jobs.clear(); }

private:
    std::list<std::future<void>> m_jobs;  // Each one joins its thread when it goes.
};
