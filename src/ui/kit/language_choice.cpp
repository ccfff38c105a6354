/*
 * Two widgets that show and set the language of a LocaleProvider: a drop-down menu and a row of
 * segments. A choice in either calls setLocale(), and the provider's changed signal runs refresh()
 * in both, which marks the entry whose stored code equals the current one. They therefore agree
 * when they share a provider, whichever of them made the change.
 */
#include "language_choice.h"

#include "core/l10n/app_localizations.h"
#include "core/l10n/locale_provider.h"
#include "icons.h"
#include "look_changes.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QMenu>

namespace {

// Each language by its own name, the same in every language.
const char* const ownNames[] = {"English", "Français", "Deutsch", "Español", "Polski"};

// The language alone, without the territory: de_AT gives "de".
QString currentCode(const LocaleProvider& locales) {
    return QLocale::languageToCode(locales.locale().language());
}

} // namespace

LanguageMenu::LanguageMenu(LocaleProvider& locales, QWidget* parent)
    : QToolButton(parent)
    , locales_(locales) {
    setObjectName(QStringLiteral("languageMenu"));
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAutoRaise(true);
    auto* menu = new QMenu(this);
    auto* group = new QActionGroup(menu);
    const QStringList& codes = AppLocalizations::supportedLanguages();
    // ownNames is read by position, so it must keep the order of supportedLanguages() and have a
    // name for each code: the second code has to be the one for "Français".
    for (qsizetype i = 0; i < codes.size(); ++i) {
        QAction* action = menu->addAction(
            QStringLiteral("%1    %2").arg(codes[i].toUpper(), QString::fromUtf8(ownNames[i])));
        action->setCheckable(true);
        action->setData(codes[i]);
        // An action group is exclusive by default: checking one action unchecks the one before.
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, code = codes[i]] { locales_.setLocale(QLocale(code)); });
    }
    // Must come before the first refresh(), which goes through the actions of menu().
    setMenu(menu);
    connect(&locales_, &LocaleProvider::changed, this, &LanguageMenu::refresh);
    refresh();
    // The icon is drawn in the text colour, which a theme or style sheet changes.
    followLookChanges(*this, LookChanges{.retranslate = nullptr, .repaint = [this] { refresh(); }});
}

void LanguageMenu::refresh() {
    const QString code = currentCode(locales_);
    setText(code.toUpper());
    setIcon(icons::themedIcon(*this, QStringLiteral("language"), QPalette::ButtonText, 20));
    for (QAction* action : menu()->actions()) {
        const bool current = action->data().toString() == code;
        action->setChecked(current);
        // Starts from the action's own font and changes the weight alone, so the entry that was
        // current loses its bold.
        QFont font = action->font();
        font.setBold(current);
        action->setFont(font);
    }
}

LanguageSelector::LanguageSelector(LocaleProvider& locales, QWidget* parent)
    : QWidget(parent)
    , locales_(locales)
    , group_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("languageSelector"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QStringList& codes = AppLocalizations::supportedLanguages();
    for (qsizetype i = 0; i < codes.size(); ++i) {
        auto* segment = new QPushButton(codes[i].toUpper());
        segment->setCheckable(true);
        segment->setProperty("variant", QStringLiteral("segment"));
        // With five codes, index 0 is the first and index 4 the last, while 1 to 3 get no
        // position. A single segment would count as the first.
        if (i == 0)
            segment->setProperty("position", QStringLiteral("first"));
        else if (i == codes.size() - 1)
            segment->setProperty("position", QStringLiteral("last"));
        segment->setProperty("code", codes[i]);
        group_->addButton(segment);
        layout->addWidget(segment);
        connect(segment, &QPushButton::clicked, this,
                [this, code = codes[i]] { locales_.setLocale(QLocale(code)); });
    }
    group_->setExclusive(true);
    connect(&locales_, &LocaleProvider::changed, this, &LanguageSelector::refresh);
    refresh();
}

void LanguageSelector::refresh() {
    const QString code = currentCode(locales_);
    // The checked button of an exclusive group ignores setChecked(false); the old segment goes off
    // when the new one is checked, so the order of the buttons does not matter.
    for (QAbstractButton* segment : group_->buttons())
        segment->setChecked(segment->property("code").toString() == code);
}
