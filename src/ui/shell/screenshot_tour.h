#pragma once

#include <QString>

class PreferenceStore;
class QApplication;

// Renders the start-up screen, the theme picker and the settings dialog in every
// theme, in English, to PNG files in `directory` (startup-<theme>.png,
// theme-picker-<theme>.png, settings-<theme>.png), so that anyone can look at
// them. `scratch` receives the theme choices made on the way. Returns false when a
// file cannot be written.
bool renderScreenshots(QApplication& application, PreferenceStore& scratch,
                       const QString& installedVersion, const QString& directory);
