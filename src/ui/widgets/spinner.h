#pragma once

#include <QColor>
#include <QVariantAnimation>
#include <QWidget>

// An indeterminate progress indicator: a turning arc in the given colour.
class Spinner : public QWidget {
    Q_OBJECT

public:
    explicit Spinner(const QColor& color, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {36, 36}; }
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QColor color_;
    QVariantAnimation turn_;
};
