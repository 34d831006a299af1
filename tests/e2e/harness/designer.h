#pragma once

#include <filesystem>
#include <string>

#include "tests/e2e/harness/program.h"

namespace test {

// A user of the designer page. Script only finds out where things are; the mouse and the keys are real.
// Things are named by CSS selectors, and the first that is shown is meant.
class Designer {
public:
    explicit Designer(Program& program) : m_program(program) {}

    static std::string Action(const std::string& id) { return "[data-action=" + id + "]"; }
    static std::string Field(const std::string& key) { return "[data-key=" + key + "] :is(input, textarea)"; }

    // Each waits until the thing is there and can be used.
    Desktop::Point Locate(const std::string& selector) const;
    void Click(const std::string& selector) const;
    std::string Text(const std::string& selector) const;
    // Replaces the text of an input, and leaves the keyboard in it.
    void Enter(const std::string& selector, const std::string& text) const;

    // Copies a system label under the name that the page proposes, and opens it.
    void StartFrom(const std::string& systemLabel) const;
    // Where a point of the open label, in millimetres, is on the screen.
    Desktop::Point OnPaper(double x, double y, double paperWidth) const;
    // Does `edit`, and waits until the label is saved and its new picture shown.
    template <typename Function>
    void Edit(Function edit) const {
        const std::string before = PictureAddress();
        edit();
        WaitForPictureOtherThan(before);
    }

    std::filesystem::path LabelFile(const std::string& category, const std::string& name) const;

private:
    // From the page's coordinates to the screen's.
    Desktop::Point Rounded(double x, double y) const;
    std::string PictureAddress() const;
    void WaitForPictureOtherThan(const std::string& address) const;

    Program& m_program;
};

}  // namespace test
