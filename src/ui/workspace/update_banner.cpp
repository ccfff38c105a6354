#include "update_banner.h"

#include "core/l10n/app_localizations.h"
#include "core/net/web_address.h"
#include "core/update/auto_update_service.h"
#include "download_dialog.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

UpdateBanner::UpdateBanner(AutoUpdateService& updates, UrlLauncher& launcher, QWidget* parent)
    : QWidget(parent)
    , updates_(updates)
    , launcher_(launcher)
    , icon_(plainLabel())
    , text_(plainLabel())
    , download_(new QPushButton)
    , dismiss_(new QToolButton) {
    setObjectName(QStringLiteral("updateBanner"));
    setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 6, 8, 6);
    row->setSpacing(12);
    icon_->setFixedSize(22, 22);
    row->addWidget(icon_);
    text_->setObjectName(QStringLiteral("updateBannerText"));
    text_->setWordWrap(true);
    row->addWidget(text_, 1);
    download_->setObjectName(QStringLiteral("downloadUpdateButton"));
    download_->setProperty("variant", QStringLiteral("text"));
    row->addWidget(download_);
    dismiss_->setObjectName(QStringLiteral("dismissUpdateButton"));
    dismiss_->setAutoRaise(true);
    dismiss_->setIconSize(QSize(20, 20));
    row->addWidget(dismiss_);

    connect(download_, &QPushButton::clicked, this, &UpdateBanner::download);
    connect(dismiss_, &QToolButton::clicked, &updates_, &AutoUpdateService::dismissUpdate);
    connect(&updates_, &AutoUpdateService::changed, this, &UpdateBanner::refresh);
    followLookChanges(*this, [this] { refresh(); });
    refresh();
}

void UpdateBanner::refresh() {
    const AppLocalizations texts = AppLocalizations::of(this);
    const QString text = texts.updateBannerText(updates_.version().value_or(QString()));
    text_->setText(text);
    setAccessibleName(text);
    icons::setThemedPixmap(*icon_, QStringLiteral("system_update"), QPalette::Highlight, 22);
    download_->setText(texts.downloadUpdate());
    download_->setAccessibleName(download_->text());
    download_->setVisible(updates_.downloadUrl().has_value());
    dismiss_->setIcon(
        icons::themedIcon(*dismiss_, QStringLiteral("close"), QPalette::ButtonText, 20));
    dismiss_->setToolTip(plainToolTip(texts.dismiss()));
    dismiss_->setAccessibleName(dismiss_->toolTip());
    // A banner not yet placed in a window must not open one of its own; it takes
    // its state when it is placed.
    if (!isWindow())
        setVisible(updates_.updateAvailable() && !updates_.dismissed());
}

void UpdateBanner::download() {
    // Copied before the launch, so the dialog shows the address that was actually opened even if
    // the service's state changes meanwhile.
    const QString address = updates_.downloadUrl().value_or(QString());
    // The platform may turn the event loop while it starts the browser.
    const QPointer<UpdateBanner> alive(this);
    const bool opened = openWebAddress(launcher_, address);
    // The dialog appears whether or not the launch succeeded, and opened tells it which. If the
    // banner was destroyed during the launch, its pointer is null and there is no parent left for
    // a dialog.
    if (alive)
        showDownloadDialog(this, address, opened);
}

void UpdateBanner::changeEvent(QEvent* event) {
    // Placed in a window at last: it takes its state.
    if (event->type() == QEvent::ParentChange)
        refresh();
    QWidget::changeEvent(event);
}
