#include "bench/endurance/usage.h"

#include <iostream>
#include <sstream>
#include <thread>

namespace test {
namespace {

namespace fs = std::filesystem;

long CountEntries(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), {});
}

}  // namespace

std::map<std::string, Usage> Measure(Program& program) {
    std::map<std::string, Usage> processes;
    std::istringstream group(
        RunCommand({"pgrep", "--list-name", "--pgroup", std::to_string(program.Process().Id())}).output);
    for (std::string id, name; group >> id >> name;) {
        const fs::path folder = "/proc/" + id;
        const std::string status = ReadFile(folder / "status");
        const Usage usage{std::stol(status.substr(status.find("VmRSS:") + 6)), CountEntries(folder / "fd"),
                          CountEntries(folder / "task")};
        std::cout << "  " << name << ": " << usage.kilobytes / 1024 << " MB, " << usage.files << " files, "
                  << usage.threads << " threads\n";
        processes[name] = usage;
    }
    return processes;
}

std::map<std::string, Usage> MeasureSettled(Program& program) {
    // The script's collector runs when it sees fit, later on a busy machine, so what it has yet to free
    // would pass for growth. The browser lets idle threads go only after a while.
    program.CollectGarbage();
    std::this_thread::sleep_for(std::chrono::seconds(20));
    return Measure(program);
}

}  // namespace test
