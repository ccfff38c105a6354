/*
 * Lays out an icon, a title, a text and an action button as one block. The setters store icon
 * names and sizes or fill the labels, and those that affect an icon end in paint(), which draws
 * both icons again from the stored values. setCompact() turns the existing row instead of building
 * another layout, so it can be switched back and forth.
 */
#include "empty_state.h"

#include "icons.h"
#include "plain_text.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int actionIconSize = 18;
}

EmptyState::EmptyState(QString iconName, QWidget* parent)
    : QWidget(parent)
    , row_(new QBoxLayout(QBoxLayout::TopToBottom))
    , iconName_(std::move(iconName))
    , icon_(plainLabel())
    , title_(plainLabel())
    , text_(plainLabel())
    , action_(new QPushButton) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(8);
    title_->setProperty("role", QStringLiteral("rowTitle"));
    title_->setAlignment(Qt::AlignCenter);
    // The title and the button stay hidden until they get a text, because a visible empty widget
    // would still take room and spacing.
    title_->hide();
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    text_->setProperty("role", QStringLiteral("secondary"));
    action_->setFlat(true);
    action_->hide();
    connect(action_, &QPushButton::clicked, this, &EmptyState::actionClicked);
    row_->setSpacing(8);
    row_->addWidget(icon_, 0, Qt::AlignHCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(8);
    texts->addWidget(title_);
    texts->addWidget(text_);
    row_->addLayout(texts);
    // This stretch and the one after the button share the spare height, which keeps the block in
    // the middle.
    column->addStretch();
    column->addLayout(row_);
    column->addWidget(action_, 0, Qt::AlignHCenter);
    column->addStretch();
    paint();
}

void EmptyState::setIconSize(int size) {
    iconSize_ = size;
    paint();
}

void EmptyState::setCompact(bool compact) {
    // Only the direction changes: the icon remains item 0 of the row and the texts item 1, which
    // the stretch below relies on.
    row_->setDirection(compact ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    row_->setAlignment(icon_, compact ? Qt::AlignVCenter : Qt::AlignHCenter);
    // Beside the icon the words take the rest of the line.
    row_->setStretch(1, compact ? 1 : 0);
    text_->setAlignment(compact ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    layout()->setContentsMargins(compact ? QMargins(16, 8, 16, 8) : QMargins(24, 24, 24, 24));
    // This replaces a size given earlier, so setIconSize() has to come after setCompact() to last.
    iconSize_ = compact ? 32 : 64;
    paint();
}

void EmptyState::setTitle(const QString& title) {
    title_->setText(title);
    title_->setVisible(!title.isEmpty());
}

void EmptyState::setText(const QString& text) {
    text_->setText(text);
}

void EmptyState::setAction(const QString& text, const QString& iconName) {
    action_->setText(text);
    action_->setVisible(!text.isEmpty());
    actionIconName_ = iconName;
    paint();
}

// Drawn in the palette's colours whenever it changes.
void EmptyState::paint() {
    icons::setThemedPixmap(*icon_, iconName_, QPalette::PlaceholderText, iconSize_);
    // Without a name an empty icon is set, which clears the one left by an earlier setAction().
    action_->setIcon(actionIconName_.isEmpty() ? QIcon()
                                               : icons::themedIcon(*action_, actionIconName_,
                                                                   QPalette::Link, actionIconSize));
}
