/*
 * Gives typed access to the members of a JSON object without raising errors. All lookups end in
 * Find(), which treats any value that is not an object as empty. The reads write to `value` only
 * on success, so a default set beforehand survives.
 */
#include "label/data/keys.h"

#include "platform/json/json.h"

namespace vorlen {

const Json::Value* Keys::Find(std::string_view key) const {
    // The type is tested first because JsonCpp's find raises an error on arrays and plain values.
    // It takes both ends of the key, so the key needs no terminating zero.
    return m_object.isObject() ? m_object.find(key.data(), key.data() + key.size()) : nullptr;
}

const Json::Value& Keys::operator[](std::string_view key) const {
    const Json::Value* member = Find(key);
    // The shared null outlives every caller, so the reference cannot dangle.
    return member ? *member : Json::Value::nullSingleton();
}

const Json::Value& Keys::Items(std::string_view key) const {
    const Json::Value& member = (*this)[key];
    return member.isArray() ? member : Json::Value::nullSingleton();
}

bool Keys::Read(std::string_view key, int& value, Range range) const {
    return ReadInteger((*this)[key], value, range);
}

bool Keys::Read(std::string_view key, double& value) const {
    const Json::Value& member = (*this)[key];
    // Compares the type itself, since isDouble() is true for integers as well.
    if (member.type() != Json::realValue) return false;
    value = member.asDouble();
    return true;
}

bool Keys::Read(std::string_view key, bool& value) const {
    const Json::Value& member = (*this)[key];
    if (!member.isBool()) return false;
    value = member.asBool();
    return true;
}

bool Keys::Read(std::string_view key, std::string& value) const {
    const Json::Value& member = (*this)[key];
    if (!member.isString()) return false;
    value = member.asString();
    return true;
}

bool Keys::ReadNotEmpty(std::string_view key, std::string& value) const {
    return Read(key, value) && !value.empty();
}

bool ReadInteger(const Json::Value& json, int& value, Range range) {
    // Both limits are included: kPositive takes 1 and refuses 0.
    if (!platform::IsInteger(json) || json.asInt() < range.min || json.asInt() > range.max) return false;
    value = json.asInt();
    return true;
}

}  // namespace vorlen
