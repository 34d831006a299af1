#include "shell/printing/print_workers.h"

#include <chrono>
#include <utility>

namespace {

BridgeResult Run(const PrintWorkers::Job& job) {
    try {
        return job();
    } catch (...) {
        return BridgeResult::Failure();
    }
}

bool IsDone(const std::future<void>& job) {
    return !job.valid() || job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

void PrintWorkers::Start(Job job, const Answer& answer) {
    m_jobs.remove_if(IsDone);
    try {
        std::future<void>& slot = m_jobs.emplace_back();
        // The job is moved out so that its label and its secrets go when it ends, not at the next print.
        slot = std::async(std::launch::async, [job = std::move(job), answer = answer]() mutable {
            std::exchange(answer, nullptr)(Run(std::exchange(job, nullptr)));
        });
    } catch (const std::exception&) {
        answer(BridgeResult::Failure());
    }
}
