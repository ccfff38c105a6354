/*
 * Turns parsed JSON values into text for the readers of structured data. jsonToText writes a value
 * recursively; jsonText trims that result and decides what counts as nothing; jsonMemberText puts
 * a member lookup in front of it. textOrJson stands apart: it writes objects and lists as real
 * JSON, where jsonToText leaves the texts inside them unquoted.
 */
#include "json_text.h"

#include "extract/text/text_rules.h"

namespace {

QString fromStd(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString textOrJson(const Json& value) {
    return value.is_string() ? fromStd(value.get_ref<const std::string&>())
                             : QString::fromStdString(value.dump());
}

QString jsonToText(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return QStringLiteral("null");
    case Json::value_t::string:
        return fromStd(value.get_ref<const std::string&>());
    case Json::value_t::boolean:
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case Json::value_t::object: {
        QStringList entries;
        for (const auto& [key, member] : value.items())
            entries.append(fromStd(key) + QStringLiteral(": ") + jsonToText(member));
        return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    case Json::value_t::array: {
        QStringList entries;
        for (const auto& member : value)
            entries.append(jsonToText(member));
        return QLatin1Char('[') + entries.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    default:
        // Numbers: integers as integers, others in the shortest form that reads back the same.
        return fromStd(value.dump());
    }
}

std::optional<QString> jsonText(const Json& value) {
    // Null has to be turned away before jsonToText, which would write it as the word "null". A
    // null inside a list is still written so: [null] gives "[null]".
    if (value.is_null() || value.is_discarded())
        return std::nullopt;
    QString text = trimmed(jsonToText(value));
    if (value.is_string() && text.isEmpty())
        return std::nullopt;
    return text;
}

const Json* jsonMember(const Json& object, const char* key) {
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    // The pointer leads into `object` itself, so it must not outlive that value or a change to it.
    return found == object.end() ? nullptr : &*found;
}

std::optional<QString> jsonMemberText(const Json& object, const char* key) {
    const Json* value = jsonMember(object, key);
    return value ? jsonText(*value) : std::nullopt;
}
