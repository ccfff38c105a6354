/*
 * Checks the language files themselves and the classes that read them. The file tests parse each
 * language's table into messages and compare it with the English one, with the rules of French
 * spacing and with the keys quoted in the program's sources. The later tests look texts up through
 * AppLocalizations, with plural forms, placeholders and the fallback to English, and then follow
 * the chosen language through LocaleProvider into a fake preference store. Reading the files
 * directly lets a test see a gap that a lookup would cover with its fallback.
 */
#include "core/l10n/app_localizations.h"
#include "core/l10n/locale_provider.h"
#include "support/fake_preference_store.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// One message of a language file: a text, or one text per plural form.
struct Message {
    QString id;
    // Holds one text for an ordinary message and one per plural form for a counted one, in the
    // order of the file.
    QStringList forms;
    bool numerus = false;
};

// Walks the file token by token. A message element starts a new entry, and the texts that follow
// are added to the last entry. The checks in here are EXPECT because ASSERT needs a function that
// returns void, so after a failure the caller still gets the messages read so far.
QList<Message> readLanguageFile(const QString& language) {
    QFile file(QStringLiteral(TROVIQUE_I18N_DIR "/trovique_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << language.toStdString();
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            messages.append(
                {xml.attributes().value(QLatin1String("id")).toString(),
                 {},
                 xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")});
        } else if (!messages.isEmpty() &&
                   (xml.name() == QLatin1String("numerusform") ||
                    (xml.name() == QLatin1String("translation") && !messages.back().numerus))) {
            // For a counted message only the numerusform elements are read. Its translation
            // element has those as children, and readElementText raises an error when it meets a
            // child element.
            messages.back().forms << xml.readElementText();
        }
    }
    // The loop also ends when the reader hits malformed XML, so without this check a broken file
    // would look like a short one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The placeholders of a text; "{count}" may stay out of a plural form that writes the
// number as a word.
QStringList placeholders(const QString& text, bool numerus) {
    static const QRegularExpression pattern(QStringLiteral("\\{[a-z]+\\}"));
    QStringList found;
    for (const auto& match : pattern.globalMatch(text))
        if (!numerus || match.captured() != QLatin1String("{count}"))
            found << match.captured();
    // Sorting and removing repeats leaves a set, so a translation may move a placeholder or use it
    // twice and still match the English text.
    found.sort();
    found.removeDuplicates();
    return found;
}

int pluralForms(const QString& language) {
    return language == QLatin1String("pl") ? 3 : 2; // Polish: one, few (2-4), many
}

TEST(LanguageFiles, EveryLanguageHasEveryTextWithItsPlaceholders) {
    const QList<Message> english = readLanguageFile(QStringLiteral("en"));
    // A lower bound, so that an empty or badly parsed English table can't make the comparisons
    // below pass for want of messages.
    ASSERT_GT(english.size(), 260);
    for (const QString& language : AppLocalizations::supportedLanguages()) {
        const QList<Message> messages = readLanguageFile(language);
        // Has to stop the test, since the loop indexes this list by the English count.
        ASSERT_EQ(messages.size(), english.size()) << language.toStdString();
        for (qsizetype i = 0; i < english.size(); ++i) {
            const Message& message = messages[i];
            const Message& reference = english[i];
            const std::string where = language.toStdString() + " " + reference.id.toStdString();
            // Messages are paired by position, so each file must list the same keys in the same
            // order. One message out of place fails here and at those after it until the lists
            // line up again.
            EXPECT_EQ(message.id, reference.id) << where;
            EXPECT_EQ(message.numerus, reference.numerus) << where;
            EXPECT_EQ(message.forms.size(), message.numerus ? pluralForms(language) : 1) << where;
            for (const QString& text : message.forms) {
                EXPECT_FALSE(text.trimmed().isEmpty()) << where;
                // The last English form serves as the reference for each form of the other
                // language. In English that is the plural, the form used for numbers other than 1.
                // For counted messages "{count}" is left out on both sides, so the check covers
                // the other placeholders.
                EXPECT_EQ(placeholders(text, message.numerus),
                          placeholders(reference.forms.last(), reference.numerus))
                    << where;
                // One ellipsis character, never three dots; English keeps the three dots
                // of the texts it was written with.
                if (language != QLatin1String("en")) {
                    EXPECT_FALSE(text.contains(QLatin1String("..."))) << where;
                }
                // The program's own name is not translated: where the English text has it, each
                // form must have it too.
                if (reference.forms.last().contains(QLatin1String("Trovique"))) {
                    EXPECT_TRUE(text.contains(QLatin1String("Trovique"))) << where;
                }
            }
        }
    }
}

// French sets a narrow no-break space before ; ? ! and a no-break space before : and
// inside « », as French software writes them: never an ordinary space, which a line
// may break at.
TEST(LanguageFiles, FrenchKeepsItsSpacesBeforePunctuation) {
    // Three ways to get the spacing wrong: an ordinary space or tab, the right idea with the wrong
    // one of the two special spaces, and no space at all.
    static const QRegularExpression ordinary(QStringLiteral("[ \\t][;:?!»]|«[ \\t]"));
    static const QRegularExpression narrow(QStringLiteral("[\\x{a0}][;?!]|\\x{202f}[:»]"));
    // Two marks in a row, such as "?!", fail here as well, since the second follows no space. The
    // colon is absent from this pattern, so a colon straight after a letter passes.
    static const QRegularExpression bare(
        QStringLiteral("[^\\s\\x{a0}\\x{202f}][;?!»]|«[^\\x{a0}]"));
    int spaced = 0;
    for (const Message& message : readLanguageFile(QStringLiteral("fr"))) {
        for (const QString& text : message.forms) {
            const std::string where = message.id.toStdString() + ": " + text.toStdString();
            EXPECT_FALSE(ordinary.match(text).hasMatch()) << where;
            EXPECT_FALSE(narrow.match(text).hasMatch()) << where;
            EXPECT_FALSE(bare.match(text).hasMatch()) << where;
            spaced += int(text.count(QChar(0x202f)) + text.count(QChar(0xa0)));
        }
    }
    // Without a minimum the test would also pass on texts that hold no such punctuation.
    EXPECT_GT(spaced, 70);
}

// Every text is shown somewhere: its key stands in the program's sources. The common
// table keeps a few keys that no screen reads at present, listed here; the list must
// not hold a key that the program reads or that the table lost.
TEST(LanguageFiles, EveryKeyIsReadByTheProgram) {
    // Works in both directions. A key on this list must be absent from the sources, and a key off
    // the list must be present, so adding or dropping the use of a text means editing the list in
    // the same change.
    const QStringList notReadYet = {"save",
                                    "confirm",
                                    "edit",
                                    "clear",
                                    "loading",
                                    "english",
                                    "french",
                                    "german",
                                    "spanish",
                                    "polish",
                                    "sign_in_with_email",
                                    "back_to_oauth",
                                    "password_min_length",
                                    "no_oauth_providers",
                                    "use_email_password",
                                    "error_loading_providers",
                                    "sign_in_with_provider",
                                    "register_mode",
                                    "sign_in_mode",
                                    "create_product",
                                    "update_product",
                                    "delete_product",
                                    "product_name",
                                    "product_category",
                                    "sales_price",
                                    "modify",
                                    "general_info",
                                    "no_optional_fields",
                                    "ai_setup_in_progress",
                                    "fetching_product_data",
                                    "product_data_found",
                                    "tutorial_clipboard_monitoring_title",
                                    "tutorial_clipboard_monitoring_desc"};
    // The sources are joined into one string, so each key costs one search instead of a pass over
    // the files.
    QString sources;
    QDirIterator files(QStringLiteral(TROVIQUE_SOURCE_DIR),
                       {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.inc")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        sources += QString::fromUtf8(file.readAll());
    }
    // A wrong or empty source directory would make each key look unused; this stops the test
    // before that flood of failures.
    ASSERT_GT(sources.size(), 100'000);
    QStringList keys;
    for (const Message& message : readLanguageFile(QStringLiteral("en"))) {
        keys << message.id;
        // The quotes are part of the search, so "edit" isn't found inside "credit" or "edit_mode".
        // Only the literal counts: a key put together at run time would be reported as unused, and
        // the same quoted word used for something else counts as read.
        const bool read = sources.contains(QLatin1Char('"') + message.id + QLatin1Char('"'));
        EXPECT_EQ(read, !notReadYet.contains(message.id))
            << message.id.toStdString() << (read ? " is read: take it off the list" : " is unused");
    }
    // The loop above visits only keys that the table has, so a leftover entry on the list has to
    // be looked for from this side.
    for (const QString& key : notReadYet)
        EXPECT_TRUE(keys.contains(key)) << key.toStdString() << " is no longer in the table";
}

// A counted text takes the plural form of its language for the number.
TEST(Localizations, CountsTakeTheirLanguagesPluralForms) {
    // French is tried with 0 because it takes the singular there: "0 jour", not "0 jours".
    const struct {
        const char* language;
        int count;
        const char* text;
    } cases[] = {
        {"en", 1, "1d ago"},        {"en", 2, "2d ago"},         {"fr", 1, "il y a 1 jour"},
        {"fr", 0, "il y a 0 jour"}, {"fr", 3, "il y a 3 jours"}, {"de", 5, "vor 5 Tagen"},
        {"pl", 1, "1 dzień temu"},  {"pl", 3, "3 dni temu"},     {"pl", 5, "5 dni temu"},
        {"es", 1, "hace 1 día"},    {"es", 4, "hace 4 días"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppLocalizations(QLocale(QString::fromLatin1(c.language)))
                      .translatePlural(QStringLiteral("age_days"), c.count),
                  QString::fromUtf8(c.text))
            << c.language << " " << c.count;
    // Polish: one, few (2-4, 22-24, not 12-14), many.
    const AppLocalizations polish(QLocale(QStringLiteral("pl")));
    const auto stars = [&](int count) {
        return polish.translatePlural(QStringLiteral("feedback_stars"), count);
    };
    EXPECT_EQ(stars(1), QStringLiteral("1 gwiazdka"));
    EXPECT_EQ(stars(3), QStringLiteral("3 gwiazdki"));
    // The last digit alone doesn't decide: 12 and 22 both end in 2, but 12 is in the teens and
    // takes the many form, while 22 takes the few form as 3 does.
    EXPECT_EQ(stars(12), QStringLiteral("12 gwiazdek"));
    EXPECT_EQ(stars(22), QStringLiteral("22 gwiazdki"));
    EXPECT_EQ(stars(25), QStringLiteral("25 gwiazdek"));
    // Other placeholders are filled beside the number.
    EXPECT_EQ(AppLocalizations(QLocale::English)
                  .translatePlural(QStringLiteral("fetch_all_result"), 1,
                                   {{QStringLiteral("found"), QStringLiteral("0")}}),
              QStringLiteral("Product data found on 0 of 1 page"));
}

TEST(Localizations, LooksUpFillsAndFallsBack) {
    const AppLocalizations english(QLocale(QStringLiteral("en")));
    EXPECT_EQ(english.signIn(), QStringLiteral("Sign In"));
    EXPECT_EQ(english.optionalCount(3), QStringLiteral("Optional (3)"));
    EXPECT_EQ(english.subjectMaxLength(), QStringLiteral("Subject must be 100 characters or less"));
    EXPECT_EQ(english.updateBannerText(QStringLiteral("2.1.0")),
              QStringLiteral("A new version (2.1.0) is available. Please download the latest "
                             "version from the website."));
    // An unknown key comes back as itself, so a missing text shows on the screen as its key
    // instead of as a blank.
    EXPECT_EQ(english.translate(QStringLiteral("no_such_key_here")),
              QStringLiteral("no_such_key_here"));
    // A placeholder without a value stays as written; values go in by name.
    EXPECT_EQ(english.translate(QStringLiteral("sign_in_with")),
              QStringLiteral("Sign in with {provider}"));
    EXPECT_EQ(english.translate(QStringLiteral("sign_in_with"),
                                {{QStringLiteral("other"), QStringLiteral("x")},
                                 {QStringLiteral("provider"), QStringLiteral("Google")}}),
              QStringLiteral("Sign in with Google"));

    // The address is set on the class, not on an object, and still reaches "english", which was
    // built before. It is therefore put in at the time of the lookup. Nothing here sets it back,
    // so a later test in the same process sees this address.
    AppLocalizations::setWebsiteAddress(QStringLiteral("office.example"));
    EXPECT_TRUE(english.noCrmAdmin().contains(QStringLiteral("connect to office.example to")));

    // The country plays no part; languages without a table read English.
    const AppLocalizations french(QLocale(QStringLiteral("fr_CA")));
    // Needed beside the next line: if fr and fr_CA both fell back to English, they would still
    // equal each other.
    EXPECT_NE(french.signIn(), english.signIn());
    EXPECT_EQ(french.signIn(), AppLocalizations(QLocale(QStringLiteral("fr"))).signIn());
    EXPECT_EQ(french.appName(), QStringLiteral("Trovique"));
    EXPECT_EQ(AppLocalizations(QLocale(QStringLiteral("it"))).signIn(), english.signIn());
    EXPECT_FALSE(AppLocalizations::isSupported(QLocale(QStringLiteral("it"))));
    EXPECT_TRUE(AppLocalizations::isSupported(QLocale(QStringLiteral("pl_PL"))));
}

// The language is a property on some object up the parent chain. The child has none of its own and
// finds German on its parent, while an object without such a parent, or a null pointer, reads
// English.
TEST(Localizations, ScreensReadTheLanguageOfTheirWindow) {
    QObject root;
    root.setProperty(AppLocalizations::scopeProperty(), QLocale(QStringLiteral("de")));
    QObject child(&root);
    EXPECT_EQ(AppLocalizations::of(&child).locale().language(), QLocale::German);
    QObject stray;
    EXPECT_EQ(AppLocalizations::of(&stray).signIn(), QStringLiteral("Sign In"));
    EXPECT_EQ(AppLocalizations::of(nullptr).signIn(), QStringLiteral("Sign In"));
}

// The first start is in French, unlike the English fallback for missing tables. A saved choice
// replaces it only when the store can be read.
TEST(LocaleProviderTest, StartsInFrenchUntilAChoiceIsSaved) {
    FakePreferenceStore store;
    EXPECT_EQ(LocaleProvider(store).locale().language(), QLocale::French);

    LocaleProvider provider(store);
    int notified = 0;
    // A lambda connected without a context object runs directly inside setLocale, so the check
    // sees the store exactly as it is when the signal goes out.
    QObject::connect(&provider, &LocaleProvider::changed, [&] {
        ++notified;
        // The interface changes before the choice is written.
        EXPECT_FALSE(store.values.contains(QStringLiteral("app_locale")));
    });
    provider.setLocale(QLocale(QStringLiteral("en_GB")));
    EXPECT_EQ(notified, 1);
    // Only the language is saved: en_GB is stored as "en".
    EXPECT_EQ(store.values.value(QStringLiteral("app_locale")), QStringLiteral("en"));

    // Emptying the store shows what a repeated choice is compared with. The provider still holds
    // English, so setting it again neither notifies nor writes, although the store has lost the
    // value.
    store.values.clear();
    provider.setLocale(QLocale(QStringLiteral("en_GB")));
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(store.values.isEmpty());

    store.values.insert(QStringLiteral("app_locale"), QStringLiteral("en"));
    EXPECT_EQ(LocaleProvider(store).locale().language(), QLocale::English);
    // "en" is still in the store, so French here comes from the failed read and not from a missing
    // value.
    store.failing = true;
    EXPECT_EQ(LocaleProvider(store).locale().language(), QLocale::French);
}

} // namespace
