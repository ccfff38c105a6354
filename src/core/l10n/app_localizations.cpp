/*
 * Finds a text by key in the table of the wanted language, then in English, and falls back to the
 * key itself. The public methods that give texts lead to `text`, which does the lookup and fills
 * the placeholders. The tables and the website address are shared by the whole process, while an
 * AppLocalizations object holds only its locale and is cheap to create where needed.
 */
#include "app_localizations.h"

#include <QHash>
#include <QObject>
#include <QTranslator>
#include <QVariant>

#include <memory>

namespace {

// Handed out by reference so that setWebsiteAddress can write to it; the value here holds until
// then.
QString& websiteAddress() {
    static QString address = QStringLiteral("127.0.0.1:8787");
    return address;
}

// The compiled language files, loaded on first use and kept for the process.
const QHash<QString, std::shared_ptr<QTranslator>>& tables() {
    static const auto loaded = [] {
        QHash<QString, std::shared_ptr<QTranslator>> result;
        for (const QString& language : AppLocalizations::supportedLanguages()) {
            auto table = std::make_shared<QTranslator>();
            // A language whose file does not load is left out of the table, so its lookups come
            // back empty and the texts appear in English.
            if (table->load(QStringLiteral(":/i18n/trovique_%1.qm").arg(language)))
                result.insert(language, std::move(table));
        }
        return result;
    }();
    return loaded;
}

// The text of `key` in `language`; for a numerus message, the language's form for `count`
// (a message without plural forms is found only without a count).
QString lookup(const QString& language, const QByteArray& key, int count) {
    const auto table = tables().constFind(language);
    if (table == tables().cend())
        return {};
    // The texts are found by id alone, hence the null context. A count of -1 tells Qt that the
    // message counts nothing, and then the second try is skipped as it would ask the same again.
    const QString counted = (*table)->translate(nullptr, key.constData(), nullptr, count);
    return counted.isEmpty() && count != -1 ? (*table)->translate(nullptr, key.constData())
                                            : counted;
}

} // namespace

const QStringList& AppLocalizations::supportedLanguages() {
    static const QStringList languages = {QStringLiteral("en"), QStringLiteral("fr"),
                                          QStringLiteral("de"), QStringLiteral("es"),
                                          QStringLiteral("pl")};
    return languages;
}

bool AppLocalizations::isSupported(const QLocale& locale) {
    // Only the language is compared, not the country: de_AT is supported because its code is "de".
    return supportedLanguages().contains(QLocale::languageToCode(locale.language()));
}

void AppLocalizations::setWebsiteAddress(const QString& address) {
    // Takes effect for texts translated from now on; strings already handed out keep the former
    // address.
    websiteAddress() = address;
}

AppLocalizations::AppLocalizations(QLocale locale)
    : locale_(std::move(locale)) {}

const char* AppLocalizations::scopeProperty() {
    return "troviqueLocale";
}

AppLocalizations AppLocalizations::of(const QObject* context) {
    // The search starts at `context` itself and climbs through its parents, so the nearest object
    // with the property decides. A null context skips the loop and gives English.
    for (const QObject* object = context; object; object = object->parent()) {
        const QVariant scope = object->property(scopeProperty());
        if (scope.isValid())
            return AppLocalizations(scope.value<QLocale>());
    }
    return AppLocalizations(QLocale(QLocale::English));
}

QString AppLocalizations::translate(const QString& key, const Params& params) const {
    return text(key, -1, params);
}

QString AppLocalizations::translatePlural(const QString& key, int count,
                                          const Params& params) const {
    Params filled = params;
    // The number is put in front so that it fills "{count}" before the caller's own values are
    // used. It follows the locale: 1200 is written "1,200" in US English.
    filled.prepend({QStringLiteral("count"), locale_.toString(count)});
    return text(key, count, filled);
}

QString AppLocalizations::text(const QString& key, int count, const Params& params) const {
    const QByteArray id = key.toUtf8();
    QString text = lookup(QLocale::languageToCode(locale_.language()), id, count);
    // An empty translation counts as missing. The English lookup gets the same count but picks the
    // form by English plural rules, while the number keeps the format of the chosen locale.
    if (text.isEmpty())
        text = lookup(QStringLiteral("en"), id, count);
    // The bare key is returned as it is, without filling any placeholders.
    if (text.isEmpty())
        return key;
    for (const auto& [name, value] : params)
        text.replace(QLatin1Char('{') + name + QLatin1Char('}'), value);
    return text.replace(QLatin1String("{website}"), websiteAddress());
}

// Uses one form for all numbers and plain digits: 1200 stays "1200", unlike in translatePlural.
QString AppLocalizations::optionalCount(int count) const {
    return translate(QStringLiteral("optional_count"),
                     {{QStringLiteral("count"), QString::number(count)}});
}

QString AppLocalizations::extractionFailed(const QString& error) const {
    return translate(QStringLiteral("extraction_failed"), {{QStringLiteral("error"), error}});
}

QString AppLocalizations::productDataFoundAI(const QString& provider) const {
    return translate(QStringLiteral("product_data_found_ai"),
                     {{QStringLiteral("provider"), provider}});
}

QString AppLocalizations::productDataFoundAIFallback(const QString& reason) const {
    return translate(QStringLiteral("product_data_found_ai_fallback"),
                     {{QStringLiteral("reason"), reason}});
}

QString AppLocalizations::updateBannerText(const QString& version) const {
    return translate(QStringLiteral("update_banner_text"), {{QStringLiteral("version"), version}});
}

QString AppLocalizations::versionLabel(const QString& version) const {
    return translate(QStringLiteral("version"), {{QStringLiteral("version"), version}});
}

// The 100 is fixed text for display; nothing here enforces it.
QString AppLocalizations::subjectMaxLength() const {
    return translate(QStringLiteral("subject_max_length"),
                     {{QStringLiteral("max"), QStringLiteral("100")}});
}
