#pragma once

#include <string>

// The message boxes of a procedure that needs its user's word, but no window of its own.
class Prompter {
public:
    enum class Buttons { YesNo, YesNoCancel };
    enum class Answer { Yes, No, Cancel };

    virtual void Tell(const std::u16string& message) = 0;
    virtual Answer Ask(const std::u16string& question, Buttons buttons) = 0;

protected:
    ~Prompter() = default;
};
