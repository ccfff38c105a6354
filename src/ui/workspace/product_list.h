#pragma once

#include <QWidget>

#include <utility>
#include <vector>

class ProductCard;
class ProductViewModel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The products being edited, one card each, the current one marked, and the button
// that begins a new product. Choosing and removing go straight to the model, and a
// notice offers to undo the removal of a product that held work; a new product is asked
// for, since the form must be valid first. While there are two products or more, a
// search above the cards keeps those whose name holds its words.
class ProductList : public QWidget {
    Q_OBJECT

public:
    explicit ProductList(ProductViewModel& products, QWidget* parent = nullptr);

Q_SIGNALS:
    void addRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void remove(quint64 id);
    void addCard(quint64 id);
    void removeCard(quint64 id);
    void showCard(quint64 id);
    void labelAddButton();
    void refreshSearch();

    ProductViewModel& products_;
    QVBoxLayout* cardsLayout_;
    // The cards in the list's order, each with its product's id.
    std::vector<std::pair<quint64, ProductCard*>> cards_;
    quint64 current_ = 0;
    QPushButton* add_;
    QLineEdit* search_;
};
