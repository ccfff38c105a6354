#pragma once

#include "extract/json.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <variant>

// The text at a path of members and indexes in a model's answer, such as
// "content" → 0 → "text". A member or element that is missing, or a text that is
// empty, gives nothing; a part of another shape throws Failure.
std::optional<QString> textAt(const Json& body,
                              std::initializer_list<std::variant<const char*, size_t>> path,
                              const QString& who);
