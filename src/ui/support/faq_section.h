#pragma once

#include <QFrame>
#include <QList>
#include <QString>

#include <utility>

class QLabel;
class QPushButton;
class QWidget;

// One section of the help page's questions: a card whose header opens the list of
// questions, each of which opens its answer. Everything starts closed.
class FaqSection : public QFrame {
    Q_OBJECT

public:
    // Keys of the title and of each question with its answer.
    FaqSection(QString iconName, QString titleKey,
               QList<std::pair<QString, QString>> questionAndAnswerKeys, QWidget* parent = nullptr);

    bool isOpen() const;

private:
    struct Item {
        QString questionKey, answerKey;
        QPushButton* question;
        QLabel* answer;
    };

    void retranslate();
    void paintIcons();

    QString iconName_;
    QString titleKey_;
    QPushButton* header_;
    QLabel* chevron_;
    QWidget* body_;
    QList<Item> items_;
};
