/*
 * Walks a parsed answer one step at a time, keeping a pointer into the caller's JSON, and copies
 * out only the string at the end.
 */
#include "answer_path.h"

#include "core/errors/failure.h"

std::optional<QString> textAt(const Json& body,
                              std::initializer_list<std::variant<const char*, size_t>> path,
                              const QString& who) {
    const auto unexpected = [&who] {
        return Failure(
            UserText{QStringLiteral("ai_answer_unexpected"), {{QStringLiteral("provider"), who}}});
    };
    const Json* at = &body;
    for (const auto& step : path) {
        if (const auto* key = std::get_if<const char*>(&step)) {
            if (!at->is_object())
                throw unexpected();
            // A null member counts as missing, so {"content": null} gives nothing.
            if (!at->contains(*key) || (*at)[*key].is_null())
                return std::nullopt;
            at = &(*at)[*key];
        } else {
            const size_t index = std::get<size_t>(step);
            if (!at->is_array())
                throw unexpected();
            if (index >= at->size())
                return std::nullopt;
            at = &(*at)[index];
        }
    }
    // A null reached by an index gets no such leniency: as the last step it fails here, and before
    // a further step it fails that step's shape test.
    if (!at->is_string())
        throw unexpected();
    const QString text = QString::fromStdString(at->get<std::string>());
    return text.isEmpty() ? std::nullopt : std::optional(text);
}
