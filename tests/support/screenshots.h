#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

class QWidget;
class ThemeProvider;

// Where a window test writes its pictures: the folder TROVIQUE_SCREENSHOTS names,
// where they stay for looking at, else a temporary folder that goes with the test.
// Painting faults the pictures meet fail the test through the Qt warnings.
class ScreenshotFolder {
public:
    ScreenshotFolder();

    // The widget as it is now, written as FILE in the folder: it must have painted
    // something (not one plain colour) and the file must be written.
    ::testing::AssertionResult save(QWidget& widget, const QString& file) const;
    // The widget in every theme (see forEveryTheme), each time once it is still (laid
    // out, no animation running), written as NAME-THEME.png.
    ::testing::AssertionResult saveInEveryTheme(QWidget& widget, const QString& name,
                                                ThemeProvider* themes = nullptr) const;

private:
    std::optional<QTemporaryDir> temporary_;
    QDir folder_;
};
