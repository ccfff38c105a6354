/*
 * Fills an empty-state panel with a text and an action that depend on whether the session belongs
 * to an administrator. The constructor, a change of the session and a change of language all lead
 * to retranslate(), which sets both anew. A click opens the CRM page of the website through the
 * launcher.
 */
#include "no_schema_notice.h"

#include "core/auth/session_view_model.h"
#include "core/l10n/app_localizations.h"
#include "core/net/web_address.h"
#include "ui/kit/look_changes.h"

#include <QLabel>
#include <QPushButton>

NoSchemaNotice::NoSchemaNotice(SessionViewModel& session, QUrl website, UrlLauncher* launcher,
                               QWidget* parent)
    : EmptyState(QStringLiteral("cloud_off"), parent)
    , session_(session) {
    setObjectName(QStringLiteral("noSchemaNotice"));
    text().setObjectName(QStringLiteral("noSchemaText"));
    action().setObjectName(QStringLiteral("configureCrmButton"));
    // Replaces whatever path the address had and keeps its scheme and host: "/en" becomes
    // "/dashboard/crm".
    website.setPath(QStringLiteral("/dashboard/crm"));
    // The launcher may be null, and a click then does nothing; otherwise it has to outlive the
    // notice.
    connect(this, &EmptyState::actionClicked, this, [launcher, website] {
        if (launcher)
            openWebAddress(*launcher, website.toString());
    });
    connect(&session_, &SessionViewModel::changed, this, &NoSchemaNotice::retranslate);
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, {}});
    retranslate();
}

void NoSchemaNotice::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    const bool admin = session_.isAdmin();
    setText(
        texts.translate(admin ? QStringLiteral("no_crm_admin") : QStringLiteral("no_crm_user")));
    setAction(admin ? texts.translate(QStringLiteral("configure_crm")) : QString(),
              QStringLiteral("open_in_new"));
}
