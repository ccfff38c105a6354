#include "status_line.h"

#include "core/clipboard/clipboard_view_model.h"
#include "core/l10n/app_localizations.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"

#include <QHBoxLayout>
#include <QLabel>

StatusLine::StatusLine(ClipboardViewModel& clipboard, QWidget* parent)
    : QWidget(parent)
    , clipboard_(clipboard)
    , destinationIcon_(plainLabel())
    , destinationText_(plainLabel())
    , connection_(plainLabel())
    , paused_(plainLabel()) {
    setObjectName(QStringLiteral("statusLine"));
    destinationText_->setObjectName(QStringLiteral("statusDestination"));
    connection_->setObjectName(QStringLiteral("statusConnection"));
    connection_->setProperty("role", QStringLiteral("secondary"));
    paused_->setObjectName(QStringLiteral("statusPaused"));
    paused_->setProperty("role", QStringLiteral("pausedState"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 2, 12, 4);
    row->setSpacing(6);
    row->addWidget(destinationIcon_);
    row->addWidget(destinationText_);
    row->addSpacing(12);
    row->addWidget(connection_);
    row->addStretch();
    row->addWidget(paused_);
    connect(&clipboard_, &ClipboardViewModel::changed, this, &StatusLine::refresh);
    followLookChanges(*this, LookChanges{[this] { refresh(); }, {}});
    refresh();
}

void StatusLine::showDestination(const SaveDestination& destination, bool connected) {
    destination_ = destination;
    connected_ = connected;
    refresh();
}

void StatusLine::setConnected(bool connected) {
    connected_ = connected;
    refresh();
}

void StatusLine::refresh() {
    const AppLocalizations texts = AppLocalizations::of(this);
    icons::setThemedPixmap(*destinationIcon_,
                           destination_.kind == SaveDestination::Kind::shopify
                               ? QStringLiteral("store")
                               : QStringLiteral("business"),
                           QPalette::PlaceholderText, 16);
    destinationText_->setText(destination_.savingText(texts));
    connection_->setText(texts.translate(connected_ ? QStringLiteral("status_connected")
                                                    : QStringLiteral("status_not_connected")));
    paused_->setText(texts.translate(QStringLiteral("status_clipboard_paused")));
    paused_->setVisible(clipboard_.isMonitoringPaused());
    setAccessibleName(destinationText_->text());
}
