#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

class BackendApiClient;

// The signed-in user as the workspace shows them: the details stored with the
// session, and what the role allows.
class SessionViewModel : public QObject {
    Q_OBJECT

public:
    explicit SessionViewModel(BackendApiClient& client, QObject* parent = nullptr);

    // Reads the stored details; `changed` follows.
    QCoro::Task<> load();

    const std::optional<QString>& email() const { return email_; }
    const std::optional<QString>& name() const { return name_; }
    const std::optional<QString>& role() const { return role_; }
    // An administrator sets the company's CRM up and handles its support tickets.
    bool isAdmin() const;

Q_SIGNALS:
    void changed();

private:
    BackendApiClient& client_;
    std::optional<QString> email_, name_, role_;
};
