#pragma once

#include <QWidget>

class ProductCard;
class ProductViewModel;
class QPushButton;
class QVBoxLayout;

// The products being edited, one card each, the current one marked, and the button
// that begins a new product. Choosing and removing go straight to the model; a new
// product is asked for, since the form must be valid first.
class ProductList : public QWidget {
    Q_OBJECT

public:
    explicit ProductList(ProductViewModel& products, QWidget* parent = nullptr);

Q_SIGNALS:
    void addRequested();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void showCard(int index);

    ProductViewModel& products_;
    QVBoxLayout* cards_;
    QList<ProductCard*> shown_;
    QPushButton* add_;
};
