/*
 * Builds the start-up picture as one centred column that switches between two states: spinner with
 * loading text, or failure text with a retry button. The constructor creates every widget once,
 * with the failure pair hidden, and showLoading and showFailure then only swap visibility. Hidden
 * widgets take no room in the layout, so both states share the same place under the logo.
 */
#include "startup_screen.h"

#include "core/l10n/app_localizations.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"
#include "ui/widgets/spinner.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QColor brandOrange(0xFF, 0x6B, 0x35);
}

StartupScreen::StartupScreen(QWidget* parent)
    : QWidget(parent) {
    auto* logo = plainLabel();
    logo->setObjectName(QStringLiteral("logo"));
    QPixmap picture(QStringLiteral(":/assets/images/logo.png"));
    // The ratio makes any picture 100 logical pixels wide: one of 400 pixels gets a ratio of 4.
    // The extra pixels stay available for high-density screens.
    picture.setDevicePixelRatio(picture.width() / 100.0);
    logo->setPixmap(picture);
    logo->setFixedSize(100, 100);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addSpacing(24);

    spinner_ = new Spinner(brandOrange, this);
    layout->addWidget(spinner_, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    loading_ = plainLabel({}, this);
    loading_->setObjectName(QStringLiteral("loadingText"));
    QFont bold = loading_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    loading_->setFont(bold);
    QPalette palette = loading_->palette();
    palette.setColor(QPalette::WindowText, brandOrange);
    loading_->setPalette(palette);
    layout->addWidget(loading_, 0, Qt::AlignHCenter);

    failure_ = plainLabel({}, this);
    failure_->setObjectName(QStringLiteral("startupFailure"));
    failure_->setWordWrap(true);
    failure_->setAlignment(Qt::AlignCenter);
    failure_->setFixedWidth(440);
    failure_->hide();
    layout->addWidget(failure_, 0, Qt::AlignHCenter);
    retry_ = new QPushButton(this);
    retry_->setObjectName(QStringLiteral("retryButton"));
    retry_->hide();
    // One signal is passed straight on as another: a click changes nothing on this screen by
    // itself, and whoever handles retryRequested decides when to call showLoading.
    connect(retry_, &QPushButton::clicked, this, &StartupScreen::retryRequested);
    layout->addSpacing(16);
    layout->addWidget(retry_, 0, Qt::AlignHCenter);
    layout->addStretch();
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, {}});
    retranslate();
}

// Covers only the loading text; the failure text and the button's label are handed in, already
// worded, through showFailure.
void StartupScreen::retranslate() {
    loading_->setText(AppLocalizations::of(this).translate(QStringLiteral("loading_app")));
}

void StartupScreen::showLoading() {
    failure_->hide();
    retry_->hide();
    spinner_->show();
    loading_->show();
}

void StartupScreen::showFailure(const QString& text, const QString& retryLabel) {
    spinner_->hide();
    loading_->hide();
    // The text must be in place before the height is worked out, since heightForWidth measures
    // what the label holds at its fixed width of 440. Each call sets the height anew, so a longer
    // second message is not cut to the height of the first.
    failure_->setText(text);
    // The screen's layout gives a wrapped text the height of one line: it is told.
    failure_->setFixedHeight(failure_->heightForWidth(failure_->width()));
    failure_->show();
    retry_->setText(retryLabel);
    retry_->show();
    retry_->setFocus();
}
