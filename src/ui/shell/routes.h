/*
 * Holds the route names as shared constants, so that registering a screen with the navigator and
 * moving to it use the same key.
 */
#pragma once

#include <QString>

namespace routes {
inline const QString initial = QStringLiteral("/");
inline const QString login = QStringLiteral("/login");
inline const QString home = QStringLiteral("/home");
inline const QString twoFactor = QStringLiteral("/two-factor");
inline const QString help = QStringLiteral("/help");
inline const QString tickets = QStringLiteral("/tickets");
inline const QString ticket = QStringLiteral("/ticket");
} // namespace routes
