#pragma once

#include <QWidget>

class BusyButton;
class QPlainTextEdit;

// The answer to a ticket: a field that grows from one line to three, sent with its
// button or with Enter (Shift+Enter starts a new line).
class ReplyBox : public QWidget {
    Q_OBJECT

public:
    static constexpr int maxLength = 5000;

    explicit ReplyBox(QWidget* parent = nullptr);

    QString text() const;
    void clear();
    void setSending(bool sending);

Q_SIGNALS:
    void sendRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitHeight();
    void retranslate();
    void paint();

    QPlainTextEdit* field_;
    BusyButton* send_;
};
