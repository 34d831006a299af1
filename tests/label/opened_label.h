#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "label/document.h"
#include "platform/json/json.h"
#include "tests/support/fonts.h"
#include "tests/support/ink_box.h"
#include "tests/support/sample_labels.h"

namespace vorlen {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '{' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << '}';
}

}  // namespace vorlen

namespace test {

// At this resolution a file's lengths are pixels.
constexpr int kDotPerUnit = 2540;

struct OpenedLabel : vorlen::KDWContext {
    explicit OpenedLabel(const Json::Value& paper, const std::vector<platform::Bytes>& pictures = {})
        : KDWContext(&Fonts()) {
        EXPECT_EQ(LoadLabel(MakeLabelArchive(paper, pictures)), 0);
    }

    using KDWContext::m_sheetTime;

    platform::Bitmap Sheet(std::string_view data = "{}", bool printDefault = false,
                           bool singleColor = false) {
        return ComposeSheet(printDefault, data, singleColor).value();
    }
};

// A label of 200 x 200 pixels with the given elements, written without the array's brackets.
inline Json::Value SmallPaper(const std::string& elements) {
    return MakePaper(200, 200, kDotPerUnit, "[" + elements + "]");
}

// `object` with the members of `changes`; a null there removes the member. Both are JSON text.
inline std::string With(std::string_view object, std::string_view changes) {
    Json::Value result = JsonOf(object);
    const Json::Value members = JsonOf(changes);
    for (const std::string& name : members.getMemberNames()) {
        result[name] = members[name];
        if (members[name].isNull()) result.removeMember(name);
    }
    return platform::StyledJson(result);
}

// The box around all pixels that are not white; right and bottom lie outside it.
inline vorlen::Rect InkBounds(const platform::Bitmap& bitmap) {
    const InkBox ink = FindInk(bitmap);
    return {ink.left, ink.top, ink.right, ink.bottom};
}

inline bool SamePixels(const platform::Bitmap& a, const platform::Bitmap& b) {
    return a.Width() == b.Width() && std::ranges::equal(a.Pixels(), b.Pixels());
}

}  // namespace test
