#pragma once

#include "extract/json.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The signed-in user as the service describes them.
struct AuthUser {
    QString id;
    QString email;
    QString name;
    QString role;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> avatar;
    std::optional<QDateTime> lastLogin;

    // Throws Failure when "id", "email" or "role" is missing or not text.
    static AuthUser fromJson(const Json& json);
    Json toJson() const;
};
