#pragma once

#include <QLabel>

// A label that breaks its text into a given number of lines at most, as a word-
// wrapping label would break it, and ends the last one with an ellipsis when the
// text goes on. It takes the width its layout gives it and breaks again on resizing.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(int maxLines = 1, QWidget* parent = nullptr);

    void setFullText(const QString& text);
    const QString& fullText() const { return fullText_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void breakText();

    int maxLines_;
    QString fullText_;
};
