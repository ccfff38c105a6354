#include "empty_state.h"

#include "icons.h"
#include "look_changes.h"
#include "plain_text.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int actionIconSize = 18;
}

EmptyState::EmptyState(QString iconName, QWidget* parent)
    : QWidget(parent)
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
    title_->hide();
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    action_->setFlat(true);
    action_->hide();
    connect(action_, &QPushButton::clicked, this, &EmptyState::actionClicked);
    column->addStretch();
    column->addWidget(icon_, 0, Qt::AlignHCenter);
    column->addWidget(title_);
    column->addWidget(text_);
    column->addWidget(action_, 0, Qt::AlignHCenter);
    column->addStretch();
    paint();
    followLookChanges(*this, LookChanges{.retranslate = nullptr, .repaint = [this] { paint(); }});
}

void EmptyState::setIconSize(int size) {
    iconSize_ = size;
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

void EmptyState::paint() {
    const QPalette& colours = palette();
    icon_->setPixmap(icons::pixmap(iconName_, colours.color(QPalette::PlaceholderText), iconSize_));
    action_->setIcon(
        actionIconName_.isEmpty()
            ? QIcon()
            : icons::icon(actionIconName_, colours.color(QPalette::Link), actionIconSize));
}
