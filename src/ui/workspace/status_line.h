#pragma once

#include "core/products/save_destination.h"

#include <QWidget>

class ClipboardViewModel;
class QLabel;

// The workspace's status line along the window's bottom edge: where Clip saves ("Saving
// to Odoo · demo"), whether that destination is connected, and that the clipboard is
// paused while it is.
class StatusLine : public QWidget {
    Q_OBJECT

public:
    explicit StatusLine(ClipboardViewModel& clipboard, QWidget* parent = nullptr);

    // The destination of the saves, and whether it is signed in to.
    void showDestination(const SaveDestination& destination, bool connected);
    void setConnected(bool connected);

private:
    void refresh();

    ClipboardViewModel& clipboard_;
    SaveDestination destination_;
    bool connected_ = true;
    QLabel* destinationIcon_;
    QLabel* destinationText_;
    QLabel* connection_;
    QLabel* paused_;
};
