#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <stdexcept>

class AppLocalizations;

// A failure carrying a message for the user. Typed failures name their kind and
// write themselves as "Kind: message"; a plain failure writes "Exception: message".
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message);

    const QString& message() const { return message_; }
    // The kind's name, e.g. "OAuthException"; empty for a plain failure.
    virtual QString kind() const { return {}; }
    // The failure as it writes itself: "Kind: message" or "Exception: message".
    virtual QString text() const;
    // The failure in the words of `texts`' language, for a failure made of a reason and
    // its parameters; nothing for one that has only its message.
    virtual std::optional<QString> describedIn(const AppLocalizations& texts) const;

private:
    QString message_;
};

// The text of any caught exception, written as a failure writes itself.
QString errorText(std::exception_ptr error);

// The text shown to a user: the text with a leading "Exception: " removed.
QString displayText(std::exception_ptr error);

// A text without the kinds that failures write before their messages, nested ones
// too: "Failed: RequestError: Connection closed" reads "Failed: Connection closed".
QString withoutKinds(QString text);
