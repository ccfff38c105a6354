#pragma once

#include <QWidget>

// What the start-up screen shows: the logo, a spinner and "Loading Trovique..." in
// the brand orange, centred.
class StartupScreen : public QWidget {
    Q_OBJECT

public:
    explicit StartupScreen(QWidget* parent = nullptr);
};
