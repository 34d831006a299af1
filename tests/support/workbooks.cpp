#include "tests/support/workbooks.h"

#include <stdexcept>

#include "platform/archive/zip_reader.h"
#include "tests/support/child_process.h"
#include "tests/support/files.h"
#include "tests/support/zip_writer.h"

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

void WriteInflatingWorkbook(const std::filesystem::path& file, const std::filesystem::path& sound,
                            const std::string& part, const std::string& marker, const std::string& content,
                            std::uint32_t repeats) {
    const std::string bytes = ReadFile(sound);
    auto zip = platform::ZipReader::Open(platform::AsBytes(bytes));
    if (!zip) throw std::runtime_error("not an archive: " + sound.string());
    std::vector<ZipFile> parts;
    for (const platform::ZipEntry& entry : zip->Entries()) {
        const std::string text(platform::AsText(zip->Read(entry).value()));
        const auto at = entry.name == part ? text.find(marker) : std::string::npos;
        if (at == std::string::npos) {
            parts.push_back({entry.name, text});
        } else {
            parts.push_back({entry.name, content, repeats, text.substr(0, at), text.substr(at)});
        }
    }
    WriteFile(file, std::string(platform::AsText(MakeZip(parts))));
}

}  // namespace test
