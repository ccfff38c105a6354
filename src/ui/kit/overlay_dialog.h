#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

class QFrame;
class QPushButton;
class QVBoxLayout;

// A modal dialog drawn inside its window: a dimmed layer over the whole window
// with a rounded card in the middle. While it is open, neither the mouse nor the
// keyboard reaches what lies beneath. A dismissible dialog also closes on a click
// beside the card and on Escape, with the result 0 unless another is set. Enter
// clicks the default button, when there is one, wherever the focus is in the card.
class OverlayDialog : public QWidget {
    Q_OBJECT

public:
    // Opens over the window of `context`.
    OverlayDialog(QWidget* context, bool dismissible);
    ~OverlayDialog() override;

    // The card's content area; `cardWidth` fixes the card's width (0: as the content needs).
    QVBoxLayout& content() { return *content_; }
    QFrame& card() { return *card_; }
    void setCardWidth(int width);
    void setCardTransparent();

    virtual void open();
    // Closes the dialog with `result` and deletes it later.
    void done(int result);
    // Waits until the dialog closes; its result.
    QCoro::Task<int> result();
    bool isDismissible() const { return dismissible_; }
    // What Escape and a click beside the card answer (0 at first).
    void setDismissResult(int result) { dismissResult_ = result; }
    void setDefaultButton(QPushButton* button);

Q_SIGNALS:
    void finished(int result);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void keepFocusInside(QWidget* now);
    bool isCovered() const;

    QMetaObject::Connection focusWatch_;
    QPointer<QWidget> window_;
    QPointer<QWidget> focusBefore_;
    QFrame* card_;
    QVBoxLayout* content_;
    bool dismissible_;
    QPointer<QPushButton> defaultButton_;
    bool finished_ = false;
    int result_ = 0;
    int dismissResult_ = 0;
};
