#pragma once

#include <json/value.h>

#include <climits>
#include <string>
#include <string_view>

namespace vorlen {

struct Range {
    int min = INT_MIN;
    int max = INT_MAX;
};

constexpr Range kNotNegative{0};
constexpr Range kPositive{1};

// The members of one object of a label file or of its data; any other value has none.
//
// A read takes a member only when it has exactly the JSON type asked for and lies in the range, and says
// whether it did. So required keys are chained with &&, and an optional key that is wrong leaves the default
// in place.
class Keys {
public:
    explicit Keys(const Json::Value& object) : m_object(object) {}

    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    // Null when there is no such member.
    const Json::Value& operator[](std::string_view key) const;

    // The member when it is an array, else a value without items.
    const Json::Value& Items(std::string_view key) const;

    bool Read(std::string_view key, int& value, Range range = {}) const;
    bool Read(std::string_view key, double& value) const;  // 10.0, but not 10.
    bool Read(std::string_view key, bool& value) const;
    bool Read(std::string_view key, std::string& value) const;
    bool ReadNotEmpty(std::string_view key, std::string& value) const;

private:
    const Json::Value* Find(std::string_view key) const;

    const Json::Value& m_object;
};

bool ReadInteger(const Json::Value& json, int& value, Range range = {});

}  // namespace vorlen
