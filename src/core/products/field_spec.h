#pragma once

#include "extract/json.h"

#include <QString>

#include <vector>

// How a field is edited, read from its schema entry.
enum class FieldKind {
    text,    // typed text or a number ("char", "text", "float", "integer", ...)
    choice,  // one of the entry's "selection"
    link,    // a record of another model ("many2one"), chosen from its "options"
    picture, // a base64 picture ("binary")
    flag,    // yes or no ("boolean")
};

// One field of the form, as the schema describes it.
struct FieldSpec {
    QString key;
    QString label;
    QString type; // the schema's own type name
    FieldKind kind = FieldKind::text;
    int order = 0;
    bool required = false;
    bool optional = false; // shown in the optional section only
    Json choices = Json(); // the selection or the link's options
};

// The form's fields, built once from the schema in its order (a field named "id" is
// no field of the form).
std::vector<FieldSpec> fieldSpecsOf(const Json& schema);
