/*
 * Holds the settings dialog and, apart from it, the about box. The constructor builds the rows and
 * the close button without words; retranslate then fills them in, at the start, on a language
 * change and when the theme changes, because the theme row names the current theme. A click on a
 * row ends the dialog with 1 and then runs the caller's action, while the close button ends it
 * with 0.
 */
#include "settings_dialog.h"

#include "core/l10n/app_localizations.h"
#include "core/theme/theme_provider.h"
#include "dialog_rows.h"
#include "ui/kit/dialog_parts.h"
#include "ui/kit/look_changes.h"

#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

SettingsDialog::SettingsDialog(QWidget* context, ThemeProvider& themes, QString installedVersion,
                               Actions actions)
    : OverlayDialog(context, true)
    , themes_(themes)
    , version_(installedVersion.isEmpty() ? QStringLiteral("0.0.0") : std::move(installedVersion)) {
    setObjectName(QStringLiteral("settingsDialog"));
    setCardWidth(400);
    title_ = new DialogTitle(QStringLiteral("settings"));
    theme_ = new DialogRow(QStringLiteral("palette"));
    theme_->setObjectName(QStringLiteral("themeEntry"));
    consent_ = new DialogRow(QStringLiteral("privacy"));
    consent_->setObjectName(QStringLiteral("consentEntry"));
    about_ = new DialogRow(QStringLiteral("info"));
    about_->setObjectName(QStringLiteral("aboutEntry"));
    close_ = new QPushButton;
    close_->setProperty("variant", QStringLiteral("text"));
    close_->setObjectName(QStringLiteral("closeButton"));

    content().addWidget(title_);
    content().setSpacing(4);
    content().addWidget(theme_);
    content().addWidget(consent_);
    content().addWidget(about_);
    content().addSpacing(8);
    content().addWidget(close_, 0, Qt::AlignRight);

    // Each entry closes the dialog first, then opens what it leads to.
    const auto leadTo = [this](const std::function<void()>& next) {
        // `next` is copied into the handler, because `actions` is a parameter and is gone by the
        // time of a click. An empty function is allowed: the row then just closes the dialog.
        return [this, next] {
            done(1);
            if (next)
                next();
        };
    };
    connect(theme_, &QPushButton::clicked, this, leadTo(actions.chooseTheme));
    connect(consent_, &QPushButton::clicked, this, leadTo(actions.manageConsent));
    connect(about_, &QPushButton::clicked, this, leadTo(actions.showAbout));
    connect(close_, &QPushButton::clicked, this, [this] { done(0); });
    // The connection ends with the dialog, but themes_ is only a reference, so the provider must
    // outlive the dialog.
    connect(&themes_, &ThemeProvider::changed, this, &SettingsDialog::retranslate);
    retranslate();
    followLookChanges(*this,
                      LookChanges{.retranslate = [this] { retranslate(); }, .repaint = nullptr});
}

void SettingsDialog::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    title_->setText(texts.settings());
    // A theme's displayName is a key to translate, not the text to show.
    theme_->setTexts(texts.theme(), texts.translate(QString::fromLatin1(
                                        themeInfo(themes_.currentTheme()).displayName)));
    consent_->setTexts(texts.translate(QStringLiteral("manage_consent")));
    about_->setTexts(texts.about(), texts.versionLabel(version_));
    close_->setText(texts.close());
}

void showAboutBox(QWidget* context, const QString& installedVersion) {
    const AppLocalizations texts = AppLocalizations::of(context);
    // The same fallback as in the dialog, so an empty version reads 0.0.0 in both places.
    const QString version = installedVersion.isEmpty() ? QStringLiteral("0.0.0") : installedVersion;
    auto* box = new QMessageBox(context ? context->window() : nullptr);
    // open() returns at once, so the box lives on after this function and deletes itself when it
    // is closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(texts.about());
    box->setIconPixmap(QPixmap(QStringLiteral(":/assets/images/logo.png"))
                           .scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The texts go into markup, so they are escaped first and a "<" in them shows as written. One
    // arg call fills both places, so a "%2" inside the name would not be taken for the second
    // place.
    box->setText(
        QStringLiteral("<h3>%1</h3><p>%2</p>")
            .arg(texts.appName().toHtmlEscaped(), texts.versionLabel(version).toHtmlEscaped()));
    box->setInformativeText(texts.translate(QStringLiteral("about_legal")).toHtmlEscaped());
    box->setTextFormat(Qt::RichText); // after both texts: the informative one follows it then
    box->setStandardButtons(QMessageBox::Ok);
    box->open();
}
