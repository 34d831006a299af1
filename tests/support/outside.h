#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/http_server.h"

// Players of the servers and programs that lie outside Tessaly.
namespace test {

constexpr int kWebServicePort = 49000;

// Answers a cloud print that is signed with `secret`, by way of cloud_service.py.
HttpServer::Handler CloudService(std::string secret);

// The web service's answer to an update check.
std::string UpdateReply(int major, int minor, int build, const std::string& md5);

// A program that notes its arguments and then runs the shell commands `then`.
class OutsideProgram {
public:
    explicit OutsideProgram(std::filesystem::path file, const std::string& then = "");

    const std::filesystem::path& Path() const { return m_file; }
    bool HasRun() const;
    // Waits until it has run, gives that run's arguments, and forgets the run.
    std::vector<std::string> TakeArguments() const;

private:
    std::filesystem::path m_file;
    std::filesystem::path m_note;
};

// What the print service does: it holds its lock until it is asked to end.
constexpr const char* kPrintServiceCommands =
    R"(exec flock --no-fork "$XDG_RUNTIME_DIR/tessaly/TessalyPrintService.lock" sleep 300)";

// What its installer does.
void RegisterPrintService(const std::filesystem::path& configFolder, const std::string& servicePath);

}  // namespace test
