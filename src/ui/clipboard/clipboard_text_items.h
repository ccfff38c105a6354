#pragma once

#include "ui/kit/view_list.h"

#include <QWidget>

class ClipboardViewModel;
class FlowLayout;
class TextEntryView;

// The clipboard's text entries, oldest first, in a wrapping flow: page addresses as
// full-width cards with a fetch button, other texts as compact chips. Empty texts are
// left out. Each view stands for its entry by the entry's id, which is what its
// actions pass on; views come and go as the entries join and leave the list.
class ClipboardTextItems : public QWidget {
    Q_OBJECT

public:
    explicit ClipboardTextItems(ClipboardViewModel& clipboard, QWidget* parent = nullptr);
    ~ClipboardTextItems() override;

    // Shows only the entries whose text holds `query`, ignoring case; all when empty.
    void setFilter(const QString& query);
    // How many entries show (with the filter), and how many there are.
    int shownCount() const;
    int entryCount() const { return int(views_.views().size()); }

Q_SIGNALS:
    // The fetch button of a page-address card: the entry's id and its text.
    void fetchRequested(quint64 id, const QString& url);
    // A card's "Open page": its address in the browser.
    void openRequested(const QString& url);
    // The entries shown changed in number.
    void entriesChanged();

private:
    void insertEntries(const QList<int>& positions);
    void removeEntries(const QList<quint64>& ids);
    // Shows each view its entry again: the pick, where its page went, the filter.
    void presentEntries();
    TextEntryView* makeView(bool card);

    ClipboardViewModel& clipboard_;
    FlowLayout* flow_;
    ViewList<quint64, TextEntryView, FlowLayout> views_; // by the entry's id
    QString filter_;
};
