/*
 * Lays out the clipboard's text column: pause and clear buttons, fetching of several pages at
 * once, a search field, and the entry list with its empty and no-match notes. The model holds the
 * state, and this widget reads it again on changed: it refreshes in full if the pause state
 * differs from paused_, and otherwise updates just the fetch controls. The list announces its own
 * changes, which drive refreshEmpty, and its fetch and open requests are passed on as signals of
 * this widget.
 */
#include "clipboard_section.h"

#include "clipboard_drop.h"
#include "clipboard_text_items.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/l10n/app_localizations.h"
#include "ui/kit/empty_state.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/notice.h"
#include "ui/kit/plain_text.h"
#include "ui/kit/search_field.h"
#include "ui/kit/window_shortcut.h"
#include "ui/tutorial/tutorial_targets.h"
#include "ui/workspace/workspace_keys.h"

#include <QAction>
#include <QCheckBox>
#include <QDropEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

ClipboardSection::ClipboardSection(ClipboardViewModel& clipboard, QWidget* parent)
    : QWidget(parent)
    , clipboard_(clipboard)
    , pause_(new QPushButton)
    , pausedState_(plainLabel())
    , clear_(new QPushButton)
    , fetchAll_(new QPushButton)
    , includeRow_(new QWidget)
    , includeFetched_(new QCheckBox)
    , includeText_(plainLabel())
    , scroll_(new QScrollArea)
    , search_(new QLineEdit)
    , empty_(new EmptyState(QStringLiteral("content_copy")))
    , noMatch_(plainLabel())
    , items_(new ClipboardTextItems(clipboard)) {
    setObjectName(QStringLiteral("clipboardSection"));
    setAcceptDrops(true);

    pause_->setObjectName(TutorialTargets::clipboardPauseButtonKey);
    pause_->setFixedSize(36, 36);
    pause_->setIconSize(QSize(20, 20));
    pause_->setCursor(Qt::PointingHandCursor);
    // A square with rounded corners rather than the pill of text buttons.
    pause_->setStyleSheet(QStringLiteral("padding: 0; border-radius: 8px;"));
    connect(pause_, &QPushButton::clicked, this, [this] { clipboard_.toggleMonitoring(); });
    // The shortcut clicks the button instead of calling the model, so keyboard and mouse share one
    // path.
    windowShortcut(*this, workspace_keys::pauseClipboard(), [this] { pause_->click(); });
    // The page address picked in the list, else the newest one, fetched as its card's
    // button does.
    windowShortcut(*this, workspace_keys::fetchSelected(), [this] {
        const std::vector<ClipboardItem>& items = clipboard_.clipboardItems();
        // The picked index refers to the model's list and is checked against its size. A picked
        // entry that is not a page address is passed over: with address A, a plain text and
        // address B, picking the text fetches B.
        const std::optional<int> picked = clipboard_.selectedClipboardItemIndex();
        const ClipboardItem* chosen = nullptr;
        if (picked && *picked >= 0 && std::size_t(*picked) < items.size() &&
            ClipboardViewModel::isUrlItem(items[std::size_t(*picked)]))
            chosen = &items[std::size_t(*picked)];
        // Walks from the end of the list, where the newest entries are, and does not start at all
        // if the picked entry was taken.
        for (auto item = items.rbegin(); !chosen && item != items.rend(); ++item)
            if (ClipboardViewModel::isUrlItem(*item))
                chosen = &*item;
        // Reading the text without a test relies on isUrlItem being true only for entries that
        // have one. With no page address in the list the shortcut does nothing.
        if (chosen)
            Q_EMIT fetchRequested(chosen->id, *chosen->text);
    });
    pausedState_->setObjectName(QStringLiteral("clipboardPausedState"));
    pausedState_->setProperty("role", QStringLiteral("pausedState"));

    clear_->setObjectName(QStringLiteral("clearClipboardButton"));
    clear_->setProperty("variant", QStringLiteral("text"));
    clear_->setIconSize(QSize(18, 18));
    clear_->setCursor(Qt::PointingHandCursor);
    connect(clear_, &QPushButton::clicked, this, &ClipboardSection::clearAll);

    fetchAll_->setObjectName(QStringLiteral("fetchAllButton"));
    fetchAll_->setProperty("variant", QStringLiteral("outlined"));
    fetchAll_->setIconSize(QSize(18, 18));
    fetchAll_->setCursor(Qt::PointingHandCursor);
    connect(fetchAll_, &QPushButton::clicked, this, [this] {
        // Read before the box is unticked below. The choice counts for one request, so the next
        // one leaves the fetched pages out unless the box is ticked again.
        const bool includeFetched = includeFetched_->isChecked();
        includeFetched_->setChecked(false);
        Q_EMIT fetchAllRequested(includeFetched);
    });
    includeFetched_->setObjectName(QStringLiteral("includeFetchedPages"));
    // Ticking changes how many pages would be fetched, and with it the button's text and whether
    // it shows at all.
    connect(includeFetched_, &QCheckBox::toggled, this, &ClipboardSection::refreshFetchAll);
    includeText_->setObjectName(QStringLiteral("includeFetchedPagesText"));
    // A QCheckBox cannot wrap its own text, so a label beside it carries the words and the event
    // filter makes them clickable.
    includeText_->setWordWrap(true);
    includeText_->setBuddy(includeFetched_);
    includeText_->installEventFilter(this);
    auto* include = new QHBoxLayout(includeRow_);
    include->setContentsMargins(0, 0, 0, 0);
    include->setSpacing(6);
    include->addWidget(includeFetched_, 0, Qt::AlignTop);
    include->addWidget(includeText_, 1);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(8);
    controls->addWidget(pause_);
    controls->addWidget(clear_);
    controls->addStretch();

    scroll_->setObjectName(QStringLiteral("clipboardTextScroll"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidget(items_);
    scroll_->viewport()->setAutoFillBackground(false);
    items_->setAutoFillBackground(false);

    setUpSearchField(*search_, QStringLiteral("clipboardSearch"));
    // The filter has to be set first, because refreshEmpty reads how many entries it leaves
    // showing.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& query) {
        items_->setFilter(query);
        refreshEmpty();
    });
    empty_->setObjectName(QStringLiteral("clipboardEmpty"));
    noMatch_->setObjectName(QStringLiteral("clipboardNoMatch"));
    noMatch_->setProperty("role", QStringLiteral("secondary"));
    noMatch_->setWordWrap(true);
    noMatch_->setAlignment(Qt::AlignCenter);
    connect(items_, &ClipboardTextItems::entriesChanged, this, &ClipboardSection::refreshEmpty);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addLayout(controls);
    layout->addWidget(pausedState_, 0, Qt::AlignLeft);
    layout->addWidget(fetchAll_);
    layout->addWidget(includeRow_);
    layout->addWidget(search_);
    layout->addWidget(noMatch_);
    // The entries, or what to do while there is none, in the place the tour points at.
    auto* textArea = new QWidget;
    textArea->setObjectName(TutorialTargets::clipboardTextAreaKey);
    auto* areaLayout = new QVBoxLayout(textArea);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    // List and note have the same stretch, and refreshEmpty shows one of them at a time, so
    // whichever is visible fills the area.
    areaLayout->addWidget(scroll_, 1);
    areaLayout->addWidget(empty_, 1);
    layout->addWidget(textArea, 1);

    connect(items_, &ClipboardTextItems::fetchRequested, this, &ClipboardSection::fetchRequested);
    connect(items_, &ClipboardTextItems::openRequested, this, &ClipboardSection::openRequested);
    connect(&clipboard_, &ClipboardViewModel::changed, this, [this] {
        // The full refresh restyles the pause button and renews every text, so it is kept for a
        // real change of the pause state; other changes of the model affect only the fetch
        // controls here.
        if (clipboard_.isMonitoringPaused() != paused_)
            refresh();
        else
            refreshFetchAll();
    });
    followLookChanges(*this, [this] { refresh(); });
    paused_ = clipboard_.isMonitoringPaused();
    refresh();
}

// Sets everything that depends on language, theme or pause state. It can run at any time after
// construction, as it takes its values afresh from the model and the widgets.
void ClipboardSection::refresh() {
    const AppLocalizations texts = AppLocalizations::of(this);
    paused_ = clipboard_.isMonitoringPaused();
    // Running: the pause icon on the filled (highlighted) button; paused: the play
    // icon on the plain outlined one.
    pause_->setProperty("variant", paused_ ? QVariant(QStringLiteral("outlined")) : QVariant());
    pause_->setProperty("paused", paused_);
    // A style sheet matches its property selectors when a widget is polished, so without this pair
    // the button would keep the look of its former state.
    pause_->style()->unpolish(pause_);
    pause_->style()->polish(pause_);
    // Comes after the repolish because the icon takes the button's text colour, which can differ
    // between the two variants.
    pause_->setIcon(
        icons::themedIcon(*pause_, paused_ ? QStringLiteral("play_arrow") : QStringLiteral("pause"),
                          QPalette::ButtonText, 20));
    const QString tip = texts.translate(paused_ ? QStringLiteral("tooltip_resume_clipboard")
                                                : QStringLiteral("tooltip_pause_clipboard"));
    pause_->setToolTip(plainToolTip(withKeys(*this, tip, workspace_keys::pauseClipboard())));
    // The accessible name is the plain tip, without the keys that the tooltip adds.
    pause_->setAccessibleName(tip);
    pausedState_->setText(texts.translate(QStringLiteral("clipboard_paused")));
    pausedState_->setToolTip(plainToolTip(texts.translate(QStringLiteral("clipboard_paused_tip"))));
    pausedState_->setVisible(paused_);

    search_->setPlaceholderText(texts.translate(QStringLiteral("search_clipboard")));
    search_->setAccessibleName(search_->placeholderText());
    // The field's own buttons are named too: the search mark and the clear button.
    for (QAction* action : search_->actions()) {
        const bool mark = action->objectName() == QLatin1String("searchIcon");
        action->setText(mark ? search_->placeholderText()
                             : texts.translate(QStringLiteral("tooltip_clear_field")));
    }
    empty_->setText(texts.translate(QStringLiteral("clipboard_empty")));
    // Also renews the no-match note, whose text would otherwise stay in the former language.
    refreshEmpty();

    clear_->setText(texts.translate(QStringLiteral("clear_copy_board")));
    clear_->setIcon(icons::themedIcon(*clear_, QStringLiteral("delete"), QPalette::ButtonText, 18));

    fetchAll_->setIcon(
        icons::themedIcon(*fetchAll_, QStringLiteral("download"), QPalette::ButtonText, 18));
    refreshFetchAll();
}

void ClipboardSection::refreshFetchAll() {
    // Asks for the addresses with and without the fetched ones; the difference is how many have
    // been fetched. If five are held and two of them fetched, the calls give 5 and 3, so fetched
    // is 2.
    const qsizetype all = clipboard_.pageAddressesToFetch(true).size();
    const qsizetype fetched = all - clipboard_.pageAddressesToFetch(false).size();
    // The pages fetched already are taken again only when the user asks for it.
    includeRow_->setVisible(fetched > 0 && all >= 2);
    // isHidden tells whether the row itself was hidden, whereas isVisible would also be false
    // while the window is not yet shown. Unticking emits toggled and so runs this method once more
    // from within; that inner run finds the box clear and goes no deeper.
    if (includeRow_->isHidden() && includeFetched_->isChecked())
        includeFetched_->setChecked(false);
    // With three addresses, two of them fetched, one is waiting and the button stays hidden while
    // the box is offered; ticking it raises the count to 3 and brings the button up.
    const qsizetype waiting = includeFetched_->isChecked() ? all : all - fetched;
    fetchAll_->setVisible(waiting >= 2);
    const AppLocalizations texts = AppLocalizations::of(this);
    const QString include =
        texts.translatePlural(QStringLiteral("include_fetched_pages"), int(fetched));
    includeText_->setText(include);
    includeFetched_->setAccessibleName(include);
    // A hidden button keeps its old text, which is renewed before it shows again since both happen
    // in this method.
    if (waiting < 2)
        return;
    fetchAll_->setText(texts.translatePlural(QStringLiteral("fetch_all_pages"), int(waiting)));
    fetchAll_->setToolTip(plainToolTip(texts.translate(QStringLiteral("fetch_all_pages_tooltip"))));
}

bool ClipboardSection::eventFilter(QObject* watched, QEvent* event) {
    // The box's words tick it as its own text would.
    if (watched == includeText_ && event->type() == QEvent::MouseButtonRelease)
        includeFetched_->toggle();
    // The release is passed on after the toggle, so the label still handles it in its own way.
    return QWidget::eventFilter(watched, event);
}

void ClipboardSection::clearAll() {
    // Has to be read before the clearing, after which it could no longer tell whether there was
    // anything to bring back. The model is told to clear in either case, but the notice with its
    // undo appears only if entries were held.
    const bool held = !clipboard_.clipboardItems().empty();
    clipboard_.clearAllClipboardItems();
    if (!held)
        return;
    // One step back: the entries come back, the system clipboard stays as it is now.
    const AppLocalizations texts = AppLocalizations::of(this);
    // The undo action captures the model and not this widget, so it does not depend on the section
    // still existing; the model must outlive the notice.
    Notice::show(this, texts.translate(QStringLiteral("copy_board_cleared")), Notice::Kind::info,
                 {texts.translate(QStringLiteral("undo")),
                  [clipboard = &clipboard_] { clipboard->undoClearAllClipboardItems(); }});
}

// A first visit shows what to do in place of the list; a search that keeps nothing
// says so. The search shows while there is something to search.
void ClipboardSection::refreshEmpty() {
    // Counts all entries regardless of the filter, which keeps an empty clipboard apart from a
    // search without matches: no entries show the empty note, while four entries with none passing
    // the filter show the no-match one.
    const bool none = items_->entryCount() == 0;
    empty_->setVisible(none);
    scroll_->setVisible(!none);
    // A field that still holds a query stays visible even when the last entry goes, so the user
    // can see and clear it.
    search_->setVisible(!none || !search_->text().isEmpty());
    const bool noMatch = !none && items_->shownCount() == 0;
    noMatch_->setVisible(noMatch);
    // The note repeats the query, so its text is set anew on each call that shows it.
    if (noMatch)
        noMatch_->setText(AppLocalizations::of(this).translate(
            QStringLiteral("clipboard_no_match"),
            {{QStringLiteral("query"), search_->text().trimmed()}}));
}

void ClipboardSection::dragEnterEvent(QDragEnterEvent* event) {
    // Uses the same tests as take, so a drag whose content would add nothing is not accepted.
    if (clipboard_drop::accepts(*event->mimeData()))
        event->acceptProposedAction();
}

void ClipboardSection::dropEvent(QDropEvent* event) {
    // The action is accepted once an entry has been added, so the drag's source is not told of a
    // success that did not happen.
    if (clipboard_drop::take(clipboard_, *event->mimeData()))
        event->acceptProposedAction();
}
