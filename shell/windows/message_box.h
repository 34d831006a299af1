/*
 * Declares the plain message box and a Prompter that tells and asks through such boxes.
 */
#pragma once

#include <string_view>

#include "shell/service/prompter.h"

class wxWindow;

constexpr char kProductName[] = "Tessaly";

// A message with an OK button and no icon.
void ShowMessage(std::u16string_view text, wxWindow* parent = nullptr);

class MessageBoxes final : public Prompter {
public:
    explicit MessageBoxes(wxWindow* parent) : m_parent(parent) {}

    void Tell(const std::u16string& message) override { ShowMessage(message, m_parent); }
    Answer Ask(const std::u16string& question, Buttons buttons) override;

private:
    // Not owned, and must outlive this object: the boxes open on it.
    wxWindow* m_parent;
};
