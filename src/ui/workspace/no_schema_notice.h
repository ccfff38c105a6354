#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QPushButton;
class SessionViewModel;
class UrlLauncher;

// In the form's place when the company has no CRM fields yet: an administrator may set
// the CRM up on the web dashboard, anybody else is told to ask.
class NoSchemaNotice : public QWidget {
    Q_OBJECT

public:
    NoSchemaNotice(SessionViewModel& session, QUrl website, UrlLauncher* launcher,
                   QWidget* parent = nullptr);

private:
    void refresh();

    SessionViewModel& session_;
    QLabel* icon_;
    QLabel* text_;
    QPushButton* configure_;
};
