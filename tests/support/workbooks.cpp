#include "tests/support/workbooks.h"

#include <stdexcept>

#include "tests/support/child_process.h"

namespace test {
namespace {

std::string RunScript(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {PYTHON, "-X", "utf8", "-W", "ignore", WORKBOOKS_SCRIPT});
    const CommandResult result = RunCommand(arguments);
    if (result.exitCode != 0) throw std::runtime_error(result.output);
    return result.output;
}

}  // namespace

void WriteWorkbook(const std::filesystem::path& file, const std::string& sheets, int activeSheet) {
    RunScript({"write", file, sheets, std::to_string(activeSheet)});
}

std::string ReadWorkbook(const std::filesystem::path& file) {
    return RunScript({"read", file});
}

void WriteLargeWorkbook(const std::filesystem::path& file, int rows) {
    RunScript({"write_large", file, std::to_string(rows)});
}

void EditWorkbookPart(const std::filesystem::path& file, const std::string& part, const std::string& pattern,
                      const std::string& replacement) {
    RunScript({"edit", file, part, pattern, replacement});
}

}  // namespace test
