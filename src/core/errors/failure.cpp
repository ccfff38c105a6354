/*
 * Gives failures two tellings: a fixed English message made at construction, and a translation
 * made on demand from the kept key and parameters. The free functions turn any caught exception
 * into text and strip the kind names again.
 */
#include "failure.h"

#include "core/api/user_messages.h"

#include <QRegularExpression>

namespace {

const QString plainPrefix = QStringLiteral("Exception: ");

QString told(const UserText& text, const AppLocalizations& texts) {
    AppLocalizations::Params params = text.params;
    // The cause is told in the same language and passed as one more parameter, on a copy, so the
    // stored text stays unchanged.
    if (text.cause)
        params.append({QStringLiteral("cause"), getUserFriendlyErrorMessage(text.cause, texts)});
    return texts.translate(text.key, params);
}

} // namespace

Failure::Failure(const QString& message)
    : std::runtime_error(message.toStdString())
    , message_(message) {}

// The English message is made from the text before the body moves it into the member; moving it
// earlier would leave nothing to tell.
Failure::Failure(UserText text)
    : Failure(told(text, AppLocalizations(QLocale::English))) {
    userText_ = std::move(text);
}

QString Failure::text() const {
    const QString name = kind();
    return name.isEmpty() ? plainPrefix + message_ : name + QStringLiteral(": ") + message_;
}

std::optional<QString> Failure::describedIn(const AppLocalizations& texts) const {
    if (!userText_)
        return std::nullopt;
    return told(*userText_, texts);
}

QString Failure::param(const QString& name) const {
    if (userText_) {
        for (const auto& [key, value] : userText_->params) {
            if (key == name)
                return value;
        }
    }
    return {};
}

QString errorText(std::exception_ptr error) {
    // The pointer must not be null, which rethrow_exception does not allow. Failure is caught
    // before its base std::exception, or its kind would be lost.
    try {
        std::rethrow_exception(error);
    } catch (const Failure& failure) {
        return failure.text();
    } catch (const std::exception& other) {
        return plainPrefix + QString::fromUtf8(other.what());
    } catch (...) {
        return plainPrefix + QStringLiteral("unknown error");
    }
}

QString displayText(std::exception_ptr error) {
    QString text = errorText(error);
    if (text.startsWith(plainPrefix))
        text.remove(0, plainPrefix.size());
    return text;
}

QString withoutKinds(QString text) {
    // "Exception", "RequestError", "ShopifyApiException" and the like, but never a
    // plain "Error: " that a server may write.
    static const QRegularExpression kind(
        QStringLiteral(R"(\b(?:[A-Z][A-Za-z]*Error|(?:[A-Z][A-Za-z]*)?Exception): )"));
    // Every occurrence goes, not just a leading one.
    return text.remove(kind);
}
