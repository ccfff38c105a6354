/*
 * Opens settings, help and feedback over one screen widget, which owns this object as its Qt
 * parent. The callbacks given to the settings dialog and the help page capture locals and not this
 * object, so they do not depend on it being alive. Settings and feedback open as dialogs, while
 * help is pushed onto the navigator as a page and popped by its own back signal.
 */
#include "workspace_menus.h"

#include "core/async/spawn.h"
#include "core/auth/session_view_model.h"
#include "ui/settings/settings_dialog.h"
#include "ui/settings/theme_picker.h"
#include "ui/shell/navigator.h"
#include "ui/shell/routes.h"
#include "ui/support/feedback_dialog.h"
#include "ui/support/help_page.h"
#include "ui/support/support_screens.h"
#include "workspace_services.h"

#include <QWidget>

WorkspaceMenus::WorkspaceMenus(QWidget& screen, Navigator& navigator,
                               const WorkspaceServices& services, SessionViewModel& session)
    : QObject(&screen)
    , screen_(screen)
    , navigator_(navigator)
    , services_(services)
    , session_(session) {}

void WorkspaceMenus::openSettings() {
    // Taken out of `services_` so that the dialog's callbacks need not capture `this`, which is
    // destroyed with the screen. `themes` stays a reference, so the provider must outlive the
    // dialog.
    ThemeProvider& themes = services_.themes;
    const QString version = services_.version;
    const auto consentSettings = services_.consentSettings;
    // The dialog lies over the window and may outlive the workspace (an ended session
    // replaces it): its actions reach the workspace only while it stands.
    const QPointer<QWidget> screen(&screen_);
    auto* dialog = new SettingsDialog(&screen_, themes, version,
                                      {[screen, &themes] {
                                           if (screen)
                                               (new ThemePicker(screen, themes))->open();
                                       },
                                       [screen, consentSettings] {
                                           if (screen)
                                               spawn(consentSettings(screen));
                                       },
                                       [screen, version] {
                                           if (screen)
                                               showAboutBox(screen, version);
                                       }});
    dialog->open();
}

// The help page over the workspace; back leads here again.
void WorkspaceMenus::openHelp() {
    Navigator* navigator = &navigator_;
    BackendApiClient* client = &services_.client;
    QWidget* screen = &screen_;
    // The administrator flag is read once, when the page is built.
    auto* help =
        new HelpPage(session_.isAdmin(),
                     {[navigator, client] { support_screens::openTickets(*navigator, *client); },
                      [screen, client] { support_screens::createTicket(screen, *client); }});
    // With the help page as context, the connection ends when the page is destroyed.
    connect(help, &HelpPage::backRequested, help, [navigator] { navigator->pop(); });
    navigator_.push(routes::help, help);
}

void WorkspaceMenus::openFeedback() {
    (new FeedbackDialog(&screen_, services_.client))->open();
}
