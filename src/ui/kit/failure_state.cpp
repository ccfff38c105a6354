/*
 * Shows an error icon, a message and a retry button in a centred column, and passes a click on as
 * retryRequested() without retrying anything itself. The message comes ready from setMessage(),
 * while retranslate() and paintIcons() fill in the button's label and both icons. They run once in
 * the constructor and are handed to followLookChanges() for later changes.
 */
#include "failure_state.h"

#include "core/l10n/app_localizations.h"
#include "look_changes.h"
#include "plain_text.h"
#include "theme_colours.h"
#include "ui/kit/icons.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FailureState::FailureState(QWidget* parent)
    : QWidget(parent)
    , icon_(plainLabel())
    , message_(plainLabel())
    , retry_(new QPushButton) {
    setObjectName(QStringLiteral("failureState"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    column->addStretch();
    column->addWidget(icon_, 0, Qt::AlignHCenter);
    message_->setObjectName(QStringLiteral("failureMessage"));
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    column->addWidget(message_);
    retry_->setObjectName(QStringLiteral("retryButton"));
    retry_->setProperty("variant", QStringLiteral("outlined"));
    retry_->setIconSize(QSize(18, 18));
    connect(retry_, &QPushButton::clicked, this, &FailureState::retryRequested);
    column->addWidget(retry_, 0, Qt::AlignHCenter);
    column->addStretch();
    retranslate();
    paintIcons();
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, [this] { paintIcons(); }});
}

void FailureState::setMessage(const QString& message) {
    message_->setText(message);
}

void FailureState::retranslate() {
    // The message is not touched here: it stays in its old language until its owner calls
    // setMessage() again.
    retry_->setText(AppLocalizations::of(this).retry());
}

void FailureState::paintIcons() {
    // The sign takes its colour from the palette's BrightText role, while the retry icon uses
    // ButtonText.
    icons::setThemedPixmap(*icon_, QStringLiteral("error"), QPalette::BrightText, 48);
    retry_->setIcon(
        icons::themedIcon(*retry_, QStringLiteral("refresh"), QPalette::ButtonText, 18));
}
