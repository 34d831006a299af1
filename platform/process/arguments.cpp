#include "platform/process/arguments.h"

namespace platform {
namespace {

constexpr std::string_view kBlanks = " \t";

// Reads the argument that begins at `at`, and leaves `at` behind it.
std::string ReadArgument(std::string_view line, std::size_t& at) {
    std::string argument;
    bool quoted = false;
    std::size_t backslashes = 0;  // directly before `at`
    for (; at < line.size() && (quoted || kBlanks.find(line[at]) == kBlanks.npos); ++at) {
        const char c = line[at];
        if (c != '"') {
            argument += c;
        } else {
            // Each pair of backslashes stands for one, and one left over takes the meaning from the quote.
            argument.resize(argument.size() - (backslashes + 1) / 2);
            if (backslashes % 2 == 1) {
                argument += c;
            } else if (quoted && line.substr(at).starts_with("\"\"")) {
                argument += line[++at];
            } else {
                quoted = !quoted;
            }
        }
        backslashes = c == '\\' ? backslashes + 1 : 0;
    }
    return argument;
}

}  // namespace

std::vector<std::string> SplitArguments(std::string_view line) {
    std::vector<std::string> arguments;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(kBlanks, at)) != line.npos)
        arguments.push_back(ReadArgument(line, at));
    return arguments;
}

}  // namespace platform
