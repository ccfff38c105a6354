#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks for. Parsed before any display is opened, so that
// --help and --version work without one.
struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, RenderScreenshots, Fail };

    Action action = Action::Run;
    // The text to print for ShowHelp, ShowVersion and Fail.
    QString output;
    std::optional<QString> serviceUrl;
    std::optional<QString> websiteUrl;
    QString screenshotDir;
    // A trovique://… address the desktop started the program with: a sign-in's callback
    // from the user's browser.
    std::optional<QString> address;
};

CommandLine parseCommandLine(const QStringList& arguments, const QString& versionText);
