#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <utility>

class QObject;

// The interface texts of one language. Texts live in id-based Qt Linguist files
// (resources/i18n), one per language, compiled into the program and loaded once.
// A key that the language lacks falls back to English; a key nobody knows shows
// itself. "{name}" placeholders are filled from `params`; "{website}" is always
// the back office's address. A text that counts something has one form per plural
// form of its language (numerus messages): `translatePlural` picks the form for the
// number and writes it in place of "{count}".
class AppLocalizations {
public:
    using Params = QList<std::pair<QString, QString>>;

    // "en", "fr", "de", "es", "pl", in this order.
    static const QStringList& supportedLanguages();
    static bool isSupported(const QLocale& locale);
    // The back office's address as shown in texts (host and port of the website setting).
    static void setWebsiteAddress(const QString& address);

    explicit AppLocalizations(QLocale locale);
    // The texts of the screen that `context` belongs to; English outside any screen.
    static AppLocalizations of(const QObject* context);
    // The object property through which a root window names its language.
    static const char* scopeProperty();

    const QLocale& locale() const { return locale_; }
    QString translate(const QString& key, const Params& params = {}) const;
    QString translatePlural(const QString& key, int count, const Params& params = {}) const;

#define TROVIQUE_TEXT(accessor, key)                                                               \
    QString accessor() const {                                                                     \
        return translate(QStringLiteral(key));                                                     \
    }
#include "localization_accessors.inc"
#undef TROVIQUE_TEXT

    QString optionalCount(int count) const;
    QString extractionFailed(const QString& error) const;
    QString productDataFoundAI(const QString& provider) const;
    QString productDataFoundAIFallback(const QString& reason) const;
    QString updateBannerText(const QString& version) const;
    QString versionLabel(const QString& version) const;
    QString subjectMaxLength() const;

private:
    QString text(const QString& key, int count, const Params& params) const;

    QLocale locale_;
};
