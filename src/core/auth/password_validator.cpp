/*
 * Tests a form's password against a chain of rules and returns the message of the first one that
 * fails, so the order of the tests decides what the user reads. The helpers answer yes or no about
 * one weakness and know nothing of messages.
 */
#include "password_validator.h"

#include "core/l10n/app_localizations.h"

#include <QSet>

#include <array>

namespace {

constexpr std::array commonPasswords{
    "123456",       "123456789",    "12345678",     "password",      "qwerty",
    "12345",        "1234567",      "111111",       "123123",        "abc123",
    "1234567890",   "password1",    "000000",       "iloveyou",      "1234",
    "qwerty123",    "1q2w3e4r",     "admin",        "letmein",       "welcome",
    "monkey",       "dragon",       "sunshine",     "princess",      "football",
    "baseball",     "master",       "shadow",       "superman",      "michael",
    "trustno1",     "654321",       "123321",       "666666",        "121212",
    "7777777",      "987654321",    "qwertyuiop",   "asdfghjkl",     "zxcvbnm",
    "passw0rd",     "p@ssw0rd",     "password123",  "admin123",      "welcome1",
    "login",        "starwars",     "hello123",     "freedom",       "whatever",
    "qazwsx",       "1qaz2wsx",     "charlie",      "donald",        "mustang",
    "access",       "flower",       "hottie",       "loveme",        "batman",
    "jordan23",     "987654",       "aa123456",     "1q2w3e4r5t",    "zaq12wsx",
    "password1234", "qwerty123456", "123456789012", "administrator", "passwordpassword",
    "iloveyou1234", "welcome12345", "letmein12345", "qwertyuiop123", "1q2w3e4r5t6y",
    "abcdefghijkl", "abc123456789", "changeme1234", "password12345",
};
// Pins the length of the list, so an entry lost or added by accident stops the build. Change the
// number together with the list.
static_assert(commonPasswords.size() == 79);

// The set is built on the first call and kept. The value is lowered before the lookup, so list
// entries must be lower case. Only whole matches count: "Password1234" is found, "password1234x"
// is not.
bool isCommon(const QString& value) {
    static const QSet<QString> set = [] {
        QSet<QString> entries;
        for (const char* entry : commonPasswords)
            entries.insert(QString::fromLatin1(entry));
        return entries;
    }();
    return set.contains(value.toLower());
}

// Starts at the third character, so shorter values never match. The comparison is case-sensitive:
// "aaa" matches, "aAa" does not.
bool hasRepeatingChars(const QString& value) {
    for (qsizetype i = 2; i < value.size(); ++i) {
        if (value[i] == value[i - 1] && value[i] == value[i - 2])
            return true;
    }
    return false;
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Four digits in a row, each one above or below the one before (the direction may change).
bool hasSequentialNumbers(const QString& value) {
    if (value.size() < 4)
        return false;
    // Counts characters, not steps. "1232" climbs to 4 and matches; in "1224" the repeated 2 sets
    // the run back to 1.
    int run = 1;
    for (qsizetype i = 1; i < value.size(); ++i) {
        const QChar before = value[i - 1];
        const QChar now = value[i];
        const bool steps = isAsciiDigit(before) && isAsciiDigit(now) &&
                           std::abs(now.unicode() - before.unicode()) == 1;
        run = steps ? run + 1 : 1;
        if (run >= 4)
            return true;
    }
    return false;
}

} // namespace

std::optional<QString> localizedPasswordFormValidator(const QString& value,
                                                      const AppLocalizations& texts,
                                                      bool isRegistering) {
    if (!isRegistering)
        return value.isEmpty() ? std::optional(texts.pleaseEnterPassword()) : std::nullopt;
    if (value.isEmpty())
        return texts.passwordRequired();
    // From here on the value has at least 12 UTF-16 units, so only the list's longer entries can
    // still match below.
    if (value.size() < 12)
        return texts.passwordMin12Chars();
    if (isCommon(value))
        return texts.passwordTooCommon();
    if (hasRepeatingChars(value))
        return texts.passwordRepeatingChars();
    if (hasSequentialNumbers(value))
        return texts.passwordSequentialNumbers();
    return std::nullopt;
}
