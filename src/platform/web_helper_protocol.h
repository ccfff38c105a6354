#pragma once

#include <QString>

// How the application asks trovique-web for one job. The program reads the page's
// script on its standard input and prints one JSON object on its standard output:
//   page --user-agent UA --settle MS --limit MS URL        {"answer": value} or {}
//   sign-in --scheme SCHEME --limit MS [--over WINDOW --centre X,Y] URL
//                                          {"callback": URL} or {"failure": text}
namespace webhelper {

inline const QString program = QStringLiteral("trovique-web");

inline const QString page = QStringLiteral("page");
inline const QString signIn = QStringLiteral("sign-in");

inline const QString userAgent = QStringLiteral("user-agent");
inline const QString settle = QStringLiteral("settle");
inline const QString limit = QStringLiteral("limit");
inline const QString scheme = QStringLiteral("scheme");
// The window the sign-in window stays above (a native window id), and the middle of
// that window on the screen, where the sign-in window opens.
inline const QString over = QStringLiteral("over");
inline const QString centre = QStringLiteral("centre");

inline const QString answer = QStringLiteral("answer");
inline const QString callback = QStringLiteral("callback");
inline const QString failure = QStringLiteral("failure");

} // namespace webhelper
