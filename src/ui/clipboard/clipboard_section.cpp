#include "clipboard_section.h"

#include "clipboard_text_items.h"
#include "core/clipboard/batch_fetch.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/l10n/app_localizations.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

ClipboardSection::ClipboardSection(ClipboardViewModel& clipboard, QWidget* parent)
    : QWidget(parent)
    , clipboard_(clipboard)
    , pause_(new QPushButton)
    , clear_(new QPushButton)
    , fetchAll_(new QPushButton)
    , scroll_(new QScrollArea)
    , items_(new ClipboardTextItems(clipboard)) {
    setObjectName(QStringLiteral("clipboardSection"));

    pause_->setObjectName(QStringLiteral("clipboardPauseButton"));
    pause_->setFixedSize(36, 36);
    pause_->setIconSize(QSize(20, 20));
    pause_->setCursor(Qt::PointingHandCursor);
    // A square with rounded corners rather than the pill of text buttons.
    pause_->setStyleSheet(QStringLiteral("padding: 0; border-radius: 8px;"));
    connect(pause_, &QPushButton::clicked, this, [this] { clipboard_.toggleMonitoring(); });

    clear_->setObjectName(QStringLiteral("clearClipboardButton"));
    clear_->setProperty("variant", QStringLiteral("text"));
    clear_->setIconSize(QSize(18, 18));
    clear_->setCursor(Qt::PointingHandCursor);
    connect(clear_, &QPushButton::clicked, this, [this] { clipboard_.clearAllClipboardItems(); });

    fetchAll_->setObjectName(QStringLiteral("fetchAllButton"));
    fetchAll_->setProperty("variant", QStringLiteral("outlined"));
    fetchAll_->setIconSize(QSize(18, 18));
    fetchAll_->setCursor(Qt::PointingHandCursor);
    connect(fetchAll_, &QPushButton::clicked, this, &ClipboardSection::fetchAllRequested);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(8);
    controls->addWidget(pause_);
    controls->addWidget(clear_);
    controls->addStretch();

    scroll_->setObjectName(QStringLiteral("clipboardTextArea"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidget(items_);
    scroll_->viewport()->setAutoFillBackground(false);
    items_->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addLayout(controls);
    layout->addWidget(fetchAll_);
    layout->addWidget(scroll_, 1);

    connect(items_, &ClipboardTextItems::fetchRequested, this, &ClipboardSection::fetchRequested);
    connect(&clipboard_, &ClipboardViewModel::changed, this, [this] {
        if (clipboard_.isMonitoringPaused() != paused_)
            refresh();
        else
            refreshFetchAll();
    });
    followLookChanges(*this, [this] { refresh(); });
    paused_ = clipboard_.isMonitoringPaused();
    refresh();
}

void ClipboardSection::refresh() {
    const AppLocalizations texts = AppLocalizations::of(this);
    paused_ = clipboard_.isMonitoringPaused();
    // Running: the pause icon on the filled (highlighted) button; paused: the play
    // icon on the plain outlined one.
    pause_->setProperty("variant", paused_ ? QVariant(QStringLiteral("outlined")) : QVariant());
    pause_->setProperty("paused", paused_);
    pause_->style()->unpolish(pause_);
    pause_->style()->polish(pause_);
    const QPalette& colours = palette();
    pause_->setIcon(
        paused_
            ? icons::icon(QStringLiteral("play_arrow"), colours.color(QPalette::Highlight), 20)
            : icons::icon(QStringLiteral("pause"), colours.color(QPalette::HighlightedText), 20));
    const QString tip = texts.translate(paused_ ? QStringLiteral("tooltip_resume_clipboard")
                                                : QStringLiteral("tooltip_pause_clipboard"));
    pause_->setToolTip(plainToolTip(tip));
    pause_->setAccessibleName(tip);

    clear_->setText(texts.translate(QStringLiteral("clear_copy_board")));
    clear_->setIcon(icons::icon(QStringLiteral("delete"), colours.color(QPalette::Highlight), 18));

    fetchAll_->setIcon(
        icons::icon(QStringLiteral("download"), colours.color(QPalette::Highlight), 18));
    refreshFetchAll();
}

void ClipboardSection::refreshFetchAll() {
    const qsizetype waiting = pendingPageAddresses(clipboard_.clipboardItems()).size();
    fetchAll_->setVisible(waiting >= 2);
    if (waiting < 2)
        return;
    const AppLocalizations texts = AppLocalizations::of(this);
    fetchAll_->setText(texts.translatePlural(QStringLiteral("fetch_all_pages"), int(waiting)));
    fetchAll_->setToolTip(plainToolTip(texts.translate(QStringLiteral("fetch_all_pages_tooltip"))));
}
