#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QToolButton;

// The bar over a screen pushed onto the workspace: a back arrow, the screen's title
// and its actions at the far end.
class PageTopBar : public QWidget {
    Q_OBJECT

public:
    explicit PageTopBar(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    void addAction(QWidget* action);
    // An icon button drawn in the text colour, with `tooltipKey`'s text as tooltip.
    QToolButton* addIconAction(const QString& objectName, const QString& iconName,
                               const QString& tooltipKey);

Q_SIGNALS:
    void backRequested();

private:
    struct IconAction {
        QToolButton* button;
        QString iconName;
        QString tooltipKey;
    };

    void retranslate();
    void paintIcons();

    QToolButton* back_;
    QLabel* title_;
    QHBoxLayout* row_;
    QList<IconAction> iconActions_;
};
