/*
 * Compares the language files with the English one entry by entry, then checks how a text is
 * looked up, filled and, for a language without a table, read in English instead. The later tests
 * follow the choice of language: from a property on a parent object down to its children, and from
 * the preference store through the provider and back. The website address is set for the class,
 * not for one object, so it stays set for tests that run later in the same process.
 */
#include "core/l10n/app_localizations.h"
#include "core/l10n/locale_provider.h"
#include "support/fake_preference_store.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct Message {
    QString id;
    QString text;
};

// Uses EXPECT because ASSERT needs a function that returns nothing. A file that can't be opened or
// parsed still gives a list, empty or cut short, and the caller's size checks then stop the test.
QList<Message> readLanguageFile(const QString& language) {
    QFile file(QStringLiteral(TROVIQUE_I18N_DIR "/trovique_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << language.toStdString();
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A message goes in with empty text and the translation that follows fills it, so one
        // without a translation stays empty and fails the caller's check for blank texts.
        if (xml.name() == QLatin1String("message"))
            messages.append({xml.attributes().value(QLatin1String("id")).toString(), {}});
        else if (xml.name() == QLatin1String("translation") && !messages.isEmpty())
            messages.back().text = xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// Sorted because a translation may put its values in another order; a name used twice is kept
// twice.
QStringList placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("\\{[a-z]+\\}"));
    QStringList found;
    for (const auto& match : pattern.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

TEST(LanguageFiles, EveryLanguageHasEveryTextWithItsPlaceholders) {
    const QList<Message> english = readLanguageFile(QStringLiteral("en"));
    // Without a lower bound an empty English file would let the loops pass with nothing compared.
    ASSERT_GT(english.size(), 260);
    for (const QString& language : AppLocalizations::supportedLanguages()) {
        const QList<Message> messages = readLanguageFile(language);
        // Must stop here on a mismatch, since the loop indexes both lists by the same i; the ids
        // must also stand in the same order.
        ASSERT_EQ(messages.size(), english.size()) << language.toStdString();
        for (qsizetype i = 0; i < english.size(); ++i) {
            const std::string where = language.toStdString() + " " + english[i].id.toStdString();
            EXPECT_EQ(messages[i].id, english[i].id) << where;
            EXPECT_FALSE(messages[i].text.trimmed().isEmpty()) << where;
            EXPECT_EQ(placeholders(messages[i].text), placeholders(english[i].text)) << where;
            if (english[i].text.contains(QLatin1String("Trovique"))) {
                EXPECT_TRUE(messages[i].text.contains(QLatin1String("Trovique"))) << where;
            }
        }
    }
}

TEST(Localizations, LooksUpFillsAndFallsBack) {
    const AppLocalizations english(QLocale(QStringLiteral("en")));
    EXPECT_EQ(english.signIn(), QStringLiteral("Sign In"));
    EXPECT_EQ(english.optionalCount(3), QStringLiteral("Optional (3)"));
    EXPECT_EQ(english.subjectMaxLength(), QStringLiteral("Subject must be 100 characters or less"));
    EXPECT_EQ(english.updateBannerText(QStringLiteral("2.1.0")),
              QStringLiteral("A new version (2.1.0) is available. Please download the latest "
                             "version from the website."));
    EXPECT_EQ(english.translate(QStringLiteral("no_such_key_here")),
              QStringLiteral("no_such_key_here"));
    // A placeholder without a value stays as written; values go in by name.
    EXPECT_EQ(english.translate(QStringLiteral("sign_in_with")),
              QStringLiteral("Sign in with {provider}"));
    EXPECT_EQ(english.translate(QStringLiteral("sign_in_with"),
                                {{QStringLiteral("other"), QStringLiteral("x")},
                                 {QStringLiteral("provider"), QStringLiteral("Google")}}),
              QStringLiteral("Sign in with Google"));

    // Set after english was built and still seen by it, so the address is read when the text is
    // asked for.
    AppLocalizations::setWebsiteAddress(QStringLiteral("office.example"));
    EXPECT_TRUE(english.noCrmAdmin().contains(QStringLiteral("connect to office.example to")));

    // The country plays no part; languages without a table read English.
    const AppLocalizations french(QLocale(QStringLiteral("fr_CA")));
    EXPECT_NE(french.signIn(), english.signIn());
    EXPECT_EQ(french.signIn(), AppLocalizations(QLocale(QStringLiteral("fr"))).signIn());
    EXPECT_EQ(french.appName(), QStringLiteral("Trovique"));
    EXPECT_EQ(AppLocalizations(QLocale(QStringLiteral("it"))).signIn(), english.signIn());
    EXPECT_FALSE(AppLocalizations::isSupported(QLocale(QStringLiteral("it"))));
    EXPECT_TRUE(AppLocalizations::isSupported(QLocale(QStringLiteral("pl_PL"))));
}

TEST(Localizations, ScreensReadTheLanguageOfTheirWindow) {
    QObject root;
    root.setProperty(AppLocalizations::scopeProperty(), QLocale(QStringLiteral("de")));
    // Declared after root so that it is destroyed first; the other way round root would delete an
    // object on the stack.
    QObject child(&root);
    EXPECT_EQ(AppLocalizations::of(&child).locale().language(), QLocale::German);
    QObject stray;
    EXPECT_EQ(AppLocalizations::of(&stray).signIn(), QStringLiteral("Sign In"));
    EXPECT_EQ(AppLocalizations::of(nullptr).signIn(), QStringLiteral("Sign In"));
}

TEST(LocaleProviderTest, StartsInFrenchUntilAChoiceIsSaved) {
    FakePreferenceStore store;
    EXPECT_EQ(LocaleProvider(store).locale().language(), QLocale::French);

    LocaleProvider provider(store);
    int notified = 0;
    QObject::connect(&provider, &LocaleProvider::changed, [&] {
        ++notified;
        // The interface changes before the choice is written.
        EXPECT_FALSE(store.values.contains(QStringLiteral("app_locale")));
    });
    // Only the language is kept: en_GB is stored as "en".
    provider.setLocale(QLocale(QStringLiteral("en_GB")));
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(store.values.value(QStringLiteral("app_locale")), QStringLiteral("en"));

    // Emptying the store first shows that choosing the current language again neither notifies nor
    // writes.
    store.values.clear();
    provider.setLocale(QLocale(QStringLiteral("en_GB")));
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(store.values.isEmpty());

    store.values.insert(QStringLiteral("app_locale"), QStringLiteral("en"));
    EXPECT_EQ(LocaleProvider(store).locale().language(), QLocale::English);
    // The saved "en" is still there, but a store that fails gives the default again.
    store.failing = true;
    EXPECT_EQ(LocaleProvider(store).locale().language(), QLocale::French);
}

} // namespace
