#pragma once

#include "overlay_dialog.h"

#include <QCoro/QCoroTask>
#include <QString>

class BusyButton;
class DialogTitle;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

// A dialog that sends a form: its title, the fields, an error line, and a cancel and a
// submit button. While the form is under way the submit button spins and cancel waits;
// once sent the dialog closes and a notice over the window says so, after a failure it
// stays open with the fields as they were and the error line says why.
class FormDialog : public OverlayDialog {
    Q_OBJECT

public:
    // How the dialog closed: Escape or a click beside it, sent, or its cancel button.
    enum Result { dismissed = 0, sent = 1, cancelled = 2 };

    void open() override;

protected:
    // `failureLog` opens the log line of a failed send.
    FormDialog(QWidget* context, const QString& iconName, QString failureLog);

    DialogTitle& title() { return *title_; }
    // Where the fields go, between the title and the error line.
    QVBoxLayout& fields() { return *fields_; }
    // The error line's box and text, for their names and looks; hidden at the start.
    QFrame& errorBox() { return *errorBox_; }
    QLabel& errorLine() { return *errorLine_; }
    QPushButton& cancelButton() { return *cancel_; }
    BusyButton& submitButton() { return *submit_; }

    bool isSubmitting() const { return submitting_; }
    void showError(const QString& message);
    void hideError();

    // Checks the fields before the form is sent; false sends nothing.
    virtual bool validate() { return true; }
    // Sends the form. The dialog may be gone once it waits: it must not be used after that.
    virtual QCoro::Task<> send() = 0;
    // The notice once sent, and the error line after a failure.
    virtual QString sentText() const = 0;
    virtual QString failedText() const = 0;

private:
    void setSubmitting(bool submitting);
    QCoro::Task<> submit();

    QString failureLog_;
    bool submitting_ = false;
    DialogTitle* title_;
    QVBoxLayout* fields_;
    QFrame* errorBox_;
    QLabel* errorLine_;
    QPushButton* cancel_;
    BusyButton* submit_;
};
