#pragma once

#include <json/value.h>

#include <string>

#include "label/data/format.h"
#include "label/data/keys.h"
#include "label/limits.h"
#include "platform/base/thread_time.h"

namespace vorlen {

// The drawing of one label for one record.
struct RenderPass {
    const Json::Value& record;
    ScriptBudget& scripts;
    const platform::TimeLimit& time;  // Shared by all the labels of a sheet.
    bool printDefault = false;        // An element that finds no value shows its own content.
    bool monochrome = false;
    bool thumbnail = false;
};

// What a text or a barcode shows: its own text, or a field of the record.
struct TextBinding {
    std::string text;
    std::string dataSource;  // The field; empty when the element is not bound.
    std::string format;
    int formatType = 0;
    std::string flowId;

    // Empty when the element is left out of this label.
    std::string TextFor(const RenderPass& pass, FormatStyle style) const;
};

bool ReadTextBinding(const Keys& keys, TextBinding& binding);

// Whether there is something to draw, and not too much.
inline bool IsDrawable(std::string_view text) {
    return !text.empty() && text.size() <= kMaxTextBytes;
}

}  // namespace vorlen
