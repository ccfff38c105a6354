#pragma once

#include <QWidget>

class ClipboardTextItems;
class ClipboardViewModel;
class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;

// The workspace's clipboard section: the monitoring toggle with the word "Paused" while
// nothing copied is taken, and the button that clears the list (a notice offers to undo
// it), then, while two or more page addresses wait to be fetched, the button that fetches
// them all (with a choice to take those fetched in this session too), above the text
// entries in a vertically scrolling area.
class ClipboardSection : public QWidget {
    Q_OBJECT

public:
    explicit ClipboardSection(ClipboardViewModel& clipboard, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // The fetch button of a page-address entry: the entry's index and its text.
    void fetchRequested(int index, const QString& url);
    // The button that fetches every page address not fetched in this session, or, when
    // the user chose so, every one.
    void fetchAllRequested(bool includeFetched);

private:
    // The toggle's look, tooltip and icons after a change of state, theme or language.
    void refresh();
    // The fetch-all button shows, with its count, while two or more addresses wait.
    void refreshFetchAll();
    void clearAll();

    ClipboardViewModel& clipboard_;
    QPushButton* pause_;
    QLabel* pausedState_;
    QPushButton* clear_;
    QPushButton* fetchAll_;
    QWidget* includeRow_;
    QCheckBox* includeFetched_;
    QLabel* includeText_; // the box's words, wrapped in a narrow column
    QScrollArea* scroll_;
    ClipboardTextItems* items_;
    bool paused_ = false;
};
