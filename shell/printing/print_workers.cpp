#include "shell/printing/print_workers.h"

#include <chrono>
#include <utility>

#include "platform/printing/printer.h"

namespace {

bool IsDone(const std::future<void>& thread) {
    return !thread.valid() || thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

void PrintWorkers::Start(Job job, const Answer& answer) {
    if (!Launch([task = Task{std::move(job), answer}] { task.Run(); })) answer(BridgeResult::Failure());
}

void PrintWorkers::StartInTurn(Job job, const Answer& answer) {
    const auto serveLine = [this] {
        while (const auto task = NextInTurn()) task->Run();
    };
    const std::scoped_lock lock(m_lineLock);
    m_isLineServed = m_isLineServed || Launch(serveLine);
    if (!m_isLineServed) return answer(BridgeResult::Failure());
    m_line.push_back({std::move(job), answer});
}

void PrintWorkers::Task::Run() const {
    const platform::PrintAskedAt since(asked);
    BridgeResult result;
    try {
        result = job();
    } catch (...) {
        result = BridgeResult::Failure();
    }
    answer(result);
}

bool PrintWorkers::Launch(std::function<void()> work) try {
    m_threads.remove_if(IsDone);
    std::future<void>& slot = m_threads.emplace_back();
    // The work is moved out so that a job's label and secrets go when it ends, not at the next print.
    slot = std::async(std::launch::async,
                      [work = std::move(work)]() mutable { std::exchange(work, nullptr)(); });
    return true;
} catch (const std::exception&) {
    return false;
}

// When there is none, the line's thread ends.
std::optional<PrintWorkers::Task> PrintWorkers::NextInTurn() {
    const std::scoped_lock lock(m_lineLock);
    m_isLineServed = !m_line.empty();
    if (!m_isLineServed) return std::nullopt;
    Task next = std::move(m_line.front());
    m_line.pop_front();
    return next;
}
