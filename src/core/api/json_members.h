#pragma once

#include "extract/json.h"

#include <QString>

#include <optional>

// Reading members of the service's JSON answers.

// The member as text when it is one; nothing when absent or of another type.
inline std::optional<QString> textMember(const Json& object, const char* key) {
    if (!object.is_object())
        return std::nullopt;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

// Whether the member is exactly true.
inline bool isTrue(const Json& object, const char* key) {
    if (!object.is_object())
        return false;
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}
