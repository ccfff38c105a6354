/*
 * Replaces known secrets in texts and, recursively, in JSON values, returning new values and
 * leaving the caller's JSON as it was. Both forms apply the same length limit.
 */
#include "redaction.h"

namespace redaction {

namespace {

bool holdsAny(const QString& text, const QStringList& secrets) {
    for (const QString& secret : secrets) {
        if (secret.size() >= shortestSecret && text.contains(secret))
            return true;
    }
    return false;
}

std::string cleaned(const std::string& text, const QStringList& secrets) {
    const QString decoded = QString::fromStdString(text);
    // A text without a secret is returned as the original bytes, sparing it the way through
    // QString and back, which would alter invalid UTF-8.
    return holdsAny(decoded, secrets) ? withoutSecrets(decoded, secrets).toStdString() : text;
}

} // namespace

QString withoutSecrets(QString text, const QStringList& secrets) {
    for (const QString& secret : secrets) {
        // The limit also skips an empty secret, which would otherwise match at every position and
        // scatter marks through the text.
        if (secret.size() >= shortestSecret)
            text.replace(secret, mark);
    }
    return text;
}

// Values read from outside nest at most 64 levels (parseJson): the recursion is short.
Json withoutSecrets(const Json& value, const QStringList& secrets) {
    if (value.is_string())
        return cleaned(value.get_ref<const std::string&>(), secrets);
    if (value.is_array()) {
        Json list = Json::array();
        for (const Json& item : value)
            list.push_back(withoutSecrets(item, secrets));
        return list;
    }
    if (value.is_object()) {
        Json object = Json::object();
        for (const auto& [key, member] : value.items())
            object[cleaned(key, secrets)] = withoutSecrets(member, secrets);
        return object;
    }
    // Numbers, booleans and null hold no text and pass unchanged.
    return value;
}

} // namespace redaction
