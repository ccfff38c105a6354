#pragma once

#include <QObject>
#include <QPointer>

class Navigator;
class SessionViewModel;
class QWidget;
struct WorkspaceServices;

// What the title bar's menus open over the workspace: the settings, the help page
// (with the company's tickets for an administrator) and the feedback dialog.
class WorkspaceMenus : public QObject {
    Q_OBJECT

public:
    WorkspaceMenus(QWidget& screen, Navigator& navigator, const WorkspaceServices& services,
                   SessionViewModel& session);

    void openSettings();
    void openHelp();
    void openFeedback();

private:
    QWidget& screen_;
    Navigator& navigator_;
    const WorkspaceServices& services_;
    SessionViewModel& session_;
};
