#pragma once

#include <QWidget>

class QPushButton;

// The row under the product form: save the product, save all, clear all. The
// screen decides what each does.
class ActionButtons : public QWidget {
    Q_OBJECT

public:
    explicit ActionButtons(QWidget* parent = nullptr);
    void setBusy(bool busy);

Q_SIGNALS:
    void clipRequested();
    void clipAllRequested();
    void clearAllRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void retranslate();

    QPushButton* clip_;
    QPushButton* clipAll_;
    QPushButton* clearAll_;
};
