#pragma once

#include <QString>

// A sign-in provider that the service offers: its path segment ("google") and name.
struct OAuthProvider {
    QString id;
    QString name;

    QString toString() const { return QStringLiteral("OAuthProvider(%1: %2)").arg(id, name); }
    bool operator==(const OAuthProvider&) const = default;
};
