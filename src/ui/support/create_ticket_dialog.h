#pragma once

#include "core/support/support_ticket.h"
#include "ui/kit/overlay_dialog.h"

#include <optional>

class BackendApiClient;
class BusyButton;
class DialogTitle;
class FormField;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

// A new support ticket: its category, subject and first message, sent to the
// Trovique service.
class CreateTicketDialog : public OverlayDialog {
    Q_OBJECT

public:
    static constexpr int maxSubjectLength = 100;
    static constexpr int minSubjectLength = 5;
    static constexpr int minMessageLength = 20;
    static constexpr int maxMessageLength = 5000;
    enum Result { dismissed = 0, created = 1, cancelled = 2 };

    CreateTicketDialog(QWidget* context, BackendApiClient& client);

    // Opens the dialog over the window of `context`: true once a ticket was created,
    // false when the user cancelled, nothing when the dialog was dismissed.
    static QCoro::Task<std::optional<bool>> show(QWidget* context, BackendApiClient& client);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool validate();
    void fitForm();
    void setSubmitting(bool submitting);
    QCoro::Task<> submit();
    void retranslate();
    void paintIcons();

    BackendApiClient& client_;
    bool submitting_ = false;
    DialogTitle* title_ = nullptr;
    QLabel* categoryLabel_;
    QComboBox* category_;
    FormField* subject_;
    QAction* subjectIcon_ = nullptr;
    QLabel* subjectCounter_;
    QLabel* messageLabel_;
    QPlainTextEdit* message_;
    QScrollArea* scroll_ = nullptr;
    QLabel* messageError_;
    QFrame* failure_;
    QLabel* failureText_;
    QPushButton* cancel_;
    BusyButton* create_;
};
