#include "tests/support/outside.h"

#include <sstream>
#include <stdexcept>

#include "platform/json/json.h"
#include "tests/support/child_process.h"
#include "tests/support/files.h"

namespace test {

HttpServer::Handler CloudService(std::string secret) {
    return [secret](const ReceivedRequest& request, HttpConnection& connection) {
        const TempFolder folder;
        WriteFile(folder / "request", request.head + request.body);
        connection.Reply(200, RunCommand({PYTHON, CLOUD_SERVICE, folder / "request", secret}).output);
    };
}

std::string UpdateReply(int major, int minor, int build, const std::string& md5) {
    Json::Value reply = *platform::ParseJson(R"({"ret": 0, "msg": "", "data": {"FLength": 4096}})");
    Json::Value& data = reply["data"];
    data["FMajor"] = major;
    data["FMinor"] = minor;
    data["FBuild"] = build;
    data["FMD5"] = md5;
    return platform::StyledJson(reply);
}

OutsideProgram::OutsideProgram(std::filesystem::path file, const std::string& then)
    : m_file(std::move(file)), m_note(m_file.string() + ".ran") {
    WriteFile(m_file, R"(#!/bin/sh
for argument; do printf '%s\0' "$argument"; done > "$0.running"
mv "$0.running" "$0.ran"
)" + then);
    std::filesystem::permissions(m_file, std::filesystem::perms::owner_all);
}

bool OutsideProgram::HasRun() const {
    return std::filesystem::exists(m_note);
}

std::vector<std::string> OutsideProgram::TakeArguments() const {
    if (!WaitUntil([&] { return HasRun(); })) throw std::runtime_error(m_file.string() + " was not started");
    std::istringstream note(ReadFile(m_note));
    std::filesystem::remove(m_note);

    std::vector<std::string> arguments;
    for (std::string argument; std::getline(note, argument, '\0');) arguments.push_back(argument);
    return arguments;
}

void RegisterPrintService(const std::filesystem::path& configFolder, const std::string& servicePath) {
    WriteFile(configFolder / "Vorlen/TessalyPrint.conf", "[Service]\nServicePath=" + servicePath + "\n");
}

}  // namespace test
