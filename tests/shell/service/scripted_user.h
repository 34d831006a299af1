#pragma once

#include <string>
#include <vector>

#include "platform/base/unicode.h"
#include "shell/service/prompter.h"

// Gives one answer to every question, and remembers what was shown.
struct ScriptedUser final : Prompter {
    explicit ScriptedUser(Answer answer = Answer::Yes) : answer(answer) {}

    void Tell(const std::u16string& message) override { shown.push_back(platform::ToUtf8(message)); }
    Answer Ask(const std::u16string& question, Buttons) override {
        Tell(question);
        return answer;
    }

    Answer answer;
    std::vector<std::string> shown;
};
