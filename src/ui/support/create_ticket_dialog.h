#pragma once

#include "core/support/support_ticket.h"
#include "ui/kit/form_dialog.h"

#include <optional>

class BackendApiClient;
class FormField;
class QAction;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QScrollArea;

// A new support ticket: its category, subject and first message, sent to the
// Trovique service.
class CreateTicketDialog : public FormDialog {
    Q_OBJECT

public:
    static constexpr int maxSubjectLength = 100;
    static constexpr int minSubjectLength = 5;
    static constexpr int minMessageLength = 20;
    static constexpr int maxMessageLength = 5000;

    CreateTicketDialog(QWidget* context, BackendApiClient& client);

    // Opens the dialog over the window of `context`: true once a ticket was created,
    // false when the user cancelled, nothing when the dialog was dismissed.
    static QCoro::Task<std::optional<bool>> show(QWidget* context, BackendApiClient& client);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool validate() override;
    QCoro::Task<> send() override;
    QString sentText() const override;
    QString failedText() const override;
    void fitForm();
    void retranslate();
    void paintIcons();

    BackendApiClient& client_;
    QLabel* categoryLabel_;
    QComboBox* category_;
    FormField* subject_;
    QAction* subjectIcon_ = nullptr;
    QLabel* subjectCounter_;
    QLabel* messageLabel_;
    QPlainTextEdit* message_;
    QScrollArea* scroll_ = nullptr;
    QLabel* messageError_;
};
