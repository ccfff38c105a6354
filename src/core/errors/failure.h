#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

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
