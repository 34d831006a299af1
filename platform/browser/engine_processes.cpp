#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/browser/engine_parts.h"

namespace platform::engine {
namespace {

namespace fs = std::filesystem;

// The name in a process's stat is in parentheses and may hold any character, so the fields that follow are
// read from its last one.
bool IsOurLiveEngineProcess(const fs::path& process) {
    std::ifstream file(process / "stat");
    std::string stat;
    if (!std::getline(file, stat)) return false;
    const std::size_t open = stat.find('('), close = stat.rfind(')');
    if (open == stat.npos || close == stat.npos || close + 2 >= stat.size()) return false;
    char state = 0;
    int parent = 0;
    if (std::sscanf(stat.c_str() + close + 2, "%c %d", &state, &parent) != 2) return false;
    return parent == getpid() && state != 'Z' && stat.compare(open + 1, 6, "WebKit") == 0;
}

bool HasEngineProcesses() {
    std::error_code error;
    for (fs::directory_iterator entry("/proc", error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (IsOurLiveEngineProcess(entry->path())) return true;
    }
    return false;
}

}  // namespace

void WaitForEngineProcesses() {
    // Far beyond the fraction of a second that they take, and short enough for a process that hangs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (HasEngineProcesses() && std::chrono::steady_clock::now() < deadline) {
        // The engine lets them go in tasks of its own.
        g_main_context_iteration(nullptr, FALSE);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace platform::engine
