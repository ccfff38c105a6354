#pragma once

#include "core/clipboard/batch_fetch.h"

#include <QPointer>

#include <memory>

class OverlayDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

// The modal progress of a fetch of all copied pages over the workspace's window:
// a spinner, "Fetching page 2 of 5" with a bar and the page's address, and Cancel,
// which lets the page under way end and stops the run then. The dialog goes with
// this object at the latest.
class FetchAllDialog : public BatchProgress {
public:
    explicit FetchAllDialog(QWidget* context);
    ~FetchAllDialog() override;
    FetchAllDialog(const FetchAllDialog&) = delete;
    FetchAllDialog& operator=(const FetchAllDialog&) = delete;

    void show(int current, int total, const QString& url) override;
    bool isCancelled() const override { return *cancelled_; }
    void close() override;

private:
    QPointer<OverlayDialog> dialog_;
    QLabel* message_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QLabel* address_ = nullptr;
    QPushButton* cancel_ = nullptr;
    // Shared with the dialog's buttons, which may outlive this object by a turn.
    std::shared_ptr<bool> cancelled_ = std::make_shared<bool>(false);
};
