#pragma once

#include <QWidget>

class ClipboardTextItems;
class ClipboardViewModel;
class QPushButton;
class QScrollArea;

// The workspace's clipboard section: the monitoring toggle and the button that
// clears the list, then, while two or more page addresses wait unused, the button
// that fetches them all, above the text entries in a vertically scrolling area.
class ClipboardSection : public QWidget {
    Q_OBJECT

public:
    explicit ClipboardSection(ClipboardViewModel& clipboard, QWidget* parent = nullptr);

Q_SIGNALS:
    // The fetch button of a page-address entry: the entry's index and its text.
    void fetchRequested(int index, const QString& url);
    // The button that fetches every page address not yet used.
    void fetchAllRequested();

private:
    // The toggle's look, tooltip and icons after a change of state, theme or language.
    void refresh();
    // The fetch-all button shows, with its count, while two or more addresses wait.
    void refreshFetchAll();

    ClipboardViewModel& clipboard_;
    QPushButton* pause_;
    QPushButton* clear_;
    QPushButton* fetchAll_;
    QScrollArea* scroll_;
    ClipboardTextItems* items_;
    bool paused_ = false;
};
