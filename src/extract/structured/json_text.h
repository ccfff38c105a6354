#pragma once

#include "extract/json.h"

#include <QString>

#include <optional>

// A JSON value read as a field's text: a text trimmed (empty is nothing), a number
// as written in its shortest form (20 stays 20, 20.0 stays 20.0), true/false as
// words, objects and lists in brace and bracket form; null is nothing.
std::optional<QString> jsonText(const Json& value);

// The value written as a text without trimming: what jsonText builds on.
QString jsonToText(const Json& value);

// A text as it stands, any other value in JSON form ("12.5", "true", "[1,2]").
QString textOrJson(const Json& value);

// An object's member, or nothing when the value is no object or lacks it.
const Json* jsonMember(const Json& object, const char* key);

// An object's member read as a field's text (jsonText); nothing when missing.
std::optional<QString> jsonMemberText(const Json& object, const char* key);
