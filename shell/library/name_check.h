#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "shell/bridge_result.h"

// Rules for the names that the page gives to categories and labels, applied in a chain. The first one
// broken decides the answer:
//
//     NameCheck().Of(u"新类别", name).NotEmpty().NotTooLong().Refusal()
class NameCheck {
public:
    // The rules that follow are about `name`; their messages call it `subject`.
    NameCheck& Of(std::u16string_view subject, std::u16string_view name);

    NameCheck& NotEmpty();
    NameCheck& NotHidden();
    NameCheck& NotTooLong();
    // It names one entry of its folder: no separator, and no step to another folder.
    NameCheck& OneEntry();
    // None of the characters that a new name may not have.
    NameCheck& Plain();
    // `kind` is "类别" or "标签".
    NameCheck& DiffersFrom(std::u16string_view oldName, std::u16string_view kind);

    // All that is asked of a name that an operation expects to find.
    NameCheck& Existing(std::u16string_view subject, std::u16string_view name) {
        return Of(subject, name).NotEmpty().NotHidden().OneEntry();
    }

    std::optional<BridgeResult> Refusal() const { return m_refusal; }

private:
    NameCheck& Require(bool holds, std::u16string_view complaint);

    std::u16string_view m_subject;
    std::u16string_view m_name;
    std::optional<BridgeResult> m_refusal;
};

// The path that the rest of a picture's address stands for. Nothing when a part of it is empty or hidden,
// which covers every way out of the folder that it is appended to.
std::optional<std::filesystem::path> VisibleRelativePath(std::u16string_view text);
