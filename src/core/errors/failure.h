#pragma once

#include "core/l10n/app_localizations.h"

#include <QString>

#include <exception>
#include <optional>
#include <stdexcept>

// What a failure tells the user, in the words of the key table: a key, its parameters
// (a peer's own words among them) and the failure it follows from, told inside it as
// "{cause}".
struct UserText {
    QString key;
    AppLocalizations::Params params = {};
    std::exception_ptr cause = nullptr;
};

// A failure carrying a message. Typed failures name their kind and write themselves as
// "Kind: message"; a plain failure writes "Exception: message". A failure made of a
// `UserText` is told in the screen's language (`describedIn`); its message, for logs and
// error reports, is its English text.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message);
    explicit Failure(UserText text);

    const QString& message() const { return message_; }
    // The kind's name, e.g. "OAuthException"; empty for a plain failure.
    virtual QString kind() const { return {}; }
    // The failure as it writes itself: "Kind: message" or "Exception: message".
    virtual QString text() const;
    // The failure in the words of `texts`' language, for a failure made of a key and its
    // parameters; nothing for one that has only its message.
    virtual std::optional<QString> describedIn(const AppLocalizations& texts) const;
    // A parameter of its text by name; empty when it has none.
    QString param(const QString& name) const;

private:
    QString message_;
    std::optional<UserText> userText_;
};

// The text of any caught exception, written as a failure writes itself.
QString errorText(std::exception_ptr error);

// The text shown to a user: the text with a leading "Exception: " removed.
QString displayText(std::exception_ptr error);

// A text without the kinds that failures write before their messages, nested ones
// too: "Failed: RequestError: Connection closed" reads "Failed: Connection closed".
QString withoutKinds(QString text);
