#include "no_schema_notice.h"

#include "core/auth/session_view_model.h"
#include "core/l10n/app_localizations.h"
#include "core/net/web_address.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

NoSchemaNotice::NoSchemaNotice(SessionViewModel& session, QUrl website, UrlLauncher* launcher,
                               QWidget* parent)
    : QWidget(parent)
    , session_(session) {
    setObjectName(QStringLiteral("noSchemaNotice"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    icon_ = plainLabel();
    icon_->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon_);
    text_ = plainLabel();
    text_->setObjectName(QStringLiteral("noSchemaText"));
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignCenter);
    layout->addWidget(text_);
    configure_ = new QPushButton;
    configure_->setObjectName(QStringLiteral("configureCrmButton"));
    configure_->setFlat(true);
    website.setPath(QStringLiteral("/dashboard/crm"));
    connect(configure_, &QPushButton::clicked, this, [launcher, website] {
        if (launcher)
            openWebAddress(*launcher, website.toString());
    });
    layout->addWidget(configure_, 0, Qt::AlignCenter);
    layout->addStretch();
    connect(&session_, &SessionViewModel::changed, this, &NoSchemaNotice::refresh);
    followLookChanges(*this, [this] { refresh(); });
    refresh();
}

void NoSchemaNotice::refresh() {
    const AppLocalizations texts = AppLocalizations::of(this);
    const bool admin = session_.isAdmin();
    icon_->setPixmap(
        icons::pixmap(QStringLiteral("cloud_off"), palette().color(QPalette::PlaceholderText), 64));
    text_->setText(
        texts.translate(admin ? QStringLiteral("no_crm_admin") : QStringLiteral("no_crm_user")));
    configure_->setText(texts.translate(QStringLiteral("configure_crm")));
    configure_->setIcon(
        icons::icon(QStringLiteral("open_in_new"), palette().color(QPalette::Link), 18));
    configure_->setVisible(admin);
}
