#include "title_bar.h"

#include "core/auth/session_view_model.h"
#include "core/l10n/app_localizations.h"
#include "ui/kit/icons.h"
#include "ui/kit/language_choice.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"
#include "ui/kit/window_shortcut.h"
#include "ui/tutorial/tutorial_targets.h"
#include "workspace_keys.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

TitleBar::TitleBar(LocaleProvider& locales, SessionViewModel& session, QWidget* parent)
    : QWidget(parent)
    , session_(session)
    , appName_(plainLabel())
    , languages_(new LanguageSelector(locales))
    , user_(new QToolButton) {
    setObjectName(QStringLiteral("titleBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(8);
    auto* logo = plainLabel();
    logo->setPixmap(QPixmap(QStringLiteral(":/assets/images/logo.png"))
                        .scaled(44, 44, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo->setFixedSize(44, 44);
    row->addWidget(logo);
    appName_->setObjectName(QStringLiteral("titleAppName"));
    appName_->setMinimumWidth(40);
    appName_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(appName_, 1);
    row->addWidget(languages_);

    user_->setObjectName(QStringLiteral("userMenuButton"));
    user_->setPopupMode(QToolButton::InstantPopup);
    user_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    user_->setAutoRaise(true);
    auto* menu = new QMenu(user_);
    menu->setObjectName(QStringLiteral("userMenu"));
    settings_ = menu->addAction(QString());
    connect(settings_, &QAction::triggered, this, &TitleBar::settingsRequested);
    menu->addSeparator();
    logout_ = menu->addAction(QString());
    logout_->setObjectName(QStringLiteral("logoutAction"));
    connect(logout_, &QAction::triggered, this, &TitleBar::logoutRequested);
    user_->setMenu(menu);
    row->addWidget(user_);
    feedback_ = iconButton(QStringLiteral("feedbackButton"), &TitleBar::feedbackRequested);
    help_ = iconButton(QStringLiteral("helpButton"), &TitleBar::helpRequested);
    tutorial_ = iconButton(TutorialTargets::helpButtonKey, &TitleBar::tutorialRequested);
    windowShortcut(*this, workspace_keys::help(), [this] { Q_EMIT helpRequested(); });
    for (QToolButton* button : {feedback_, help_, tutorial_})
        row->addWidget(button);

    connect(&session_, &SessionViewModel::changed, this, &TitleBar::showUser);
    followLookChanges(*this, [this] { retranslate(); });
    retranslate();
}

// Takes the signal as a member pointer, so a click is forwarded straight to it; icon and tooltip
// are left to retranslate.
QToolButton* TitleBar::iconButton(const QString& objectName, void (TitleBar::*signal)()) {
    auto* button = new QToolButton;
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setIconSize(QSize(24, 24));
    connect(button, &QToolButton::clicked, this, signal);
    return button;
}

// The width is remembered because showUser needs it again when the model changes. At 1000 the
// language selector is hidden but the user's text stays; at 899 both are gone. Until the first
// call the width counts as 0, so the user button shows only its icon.
void TitleBar::fitWidth(int windowWidth) {
    windowWidth_ = windowWidth;
    languages_->setVisible(windowWidth >= 1100);
    showUser();
}

// The signed-in user's e-mail and name (from 900 units), once they are loaded.
void TitleBar::showUser() {
    const QString email = session_.email().value_or(QStringLiteral("User"));
    const QString who = session_.name().value_or(session_.role().value_or(QStringLiteral("user")));
    const bool wide = windowWidth_ >= 900;
    user_->setText(wide ? email + QLatin1Char('\n') + who : QString());
    user_->setAccessibleName(email);
    user_->setToolTip(plainToolTip(email + QLatin1Char('\n') + who));
}

void TitleBar::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    const QString name = texts.translate(QStringLiteral("app_name"));
    appName_->setText(name);
    appName_->setToolTip(plainToolTip(name));
    showUser();

    user_->setIcon(
        icons::themedIcon(*user_, QStringLiteral("account_circle"), QPalette::ButtonText, 32));
    user_->setIconSize(QSize(32, 32));
    settings_->setIcon(
        icons::themedIcon(*this, QStringLiteral("settings"), QPalette::WindowText, 18));
    settings_->setText(texts.translate(QStringLiteral("settings")));
    logout_->setIcon(icons::themedIcon(*this, QStringLiteral("logout"), QPalette::WindowText, 18));
    logout_->setText(texts.translate(QStringLiteral("logout")));

    const struct {
        QToolButton* button;
        const char* icon;
        const char* tooltip;
    } buttons[] = {{feedback_, "feedback", "tooltip_send_feedback"},
                   {help_, "help", "help_support"},
                   {tutorial_, "school", "tooltip_show_tutorial"}};
    for (const auto& [button, icon, tooltip] : buttons) {
        button->setIcon(
            icons::themedIcon(*button, QString::fromLatin1(icon), QPalette::ButtonText, 24));
        const QString tip = texts.translate(QString::fromLatin1(tooltip));
        button->setToolTip(plainToolTip(
            withKeys(*this, tip, button == help_ ? workspace_keys::help() : QKeySequence())));
        button->setAccessibleName(tip);
    }
}
