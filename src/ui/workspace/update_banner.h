#pragma once

#include <QWidget>

class AutoUpdateService;
class QLabel;
class QPushButton;
class QToolButton;
class UrlLauncher;

// The strip across the workspace that tells of a newer version: shown while the
// service knows of one that the user has not dismissed, and taking no space
// otherwise. Its download button opens the address in the system browser and then
// shows the address in a dialog, to copy when no browser opened it.
class UpdateBanner : public QWidget {
    Q_OBJECT

public:
    UpdateBanner(AutoUpdateService& updates, UrlLauncher& launcher, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void download();

    AutoUpdateService& updates_;
    UrlLauncher& launcher_;
    QLabel* icon_;
    QLabel* text_;
    QPushButton* download_;
    QToolButton* dismiss_;
};
