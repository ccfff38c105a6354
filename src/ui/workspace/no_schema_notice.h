#pragma once

#include "ui/kit/empty_state.h"

#include <QUrl>

class SessionViewModel;
class UrlLauncher;

// In the form's place when the company has no CRM fields yet: an administrator may set
// the CRM up on the web dashboard, anybody else is told to ask.
class NoSchemaNotice : public EmptyState {
    Q_OBJECT

public:
    NoSchemaNotice(SessionViewModel& session, QUrl website, UrlLauncher* launcher,
                   QWidget* parent = nullptr);

private:
    void retranslate();

    SessionViewModel& session_;
};
