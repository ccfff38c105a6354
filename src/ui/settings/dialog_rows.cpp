#include "dialog_rows.h"

#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* passive(QLabel* label) {
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

QLabel* dialogFieldLabel(const QString& text) {
    auto* label = plainLabel(text);
    label->setWordWrap(true);
    label->setProperty("role", QStringLiteral("fieldLabel"));
    return label;
}

QHBoxLayout* dialogButtonRow(QPushButton* back, QPushButton* proceed) {
    back->setProperty("variant", QStringLiteral("text"));
    proceed->setProperty("filled", true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(back);
    row->addWidget(proceed);
    return row;
}

DialogTitle::DialogTitle(const QString& iconName, QWidget* parent)
    : QWidget(parent)
    , iconName_(iconName)
    , icon_(plainLabel())
    , text_(plainLabel()) {
    text_->setProperty("role", QStringLiteral("dialogTitle"));
    text_->setObjectName(QStringLiteral("dialogTitleText"));
    text_->setWordWrap(true); // a long title in a narrow dialog goes on a second line
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(10);
    layout->addWidget(icon_, 0, Qt::AlignTop);
    layout->addWidget(text_, 1);
    paintIcon();
    followLookChanges(*this,
                      LookChanges{.retranslate = nullptr, .repaint = [this] { paintIcon(); }});
}

void DialogTitle::setText(const QString& text) {
    text_->setText(text);
}

void DialogTitle::paintIcon() {
    icon_->setPixmap(icons::pixmap(iconName_, palette().color(QPalette::Highlight), 24));
}

DialogRow::DialogRow(const QString& iconName, QWidget* parent)
    : QPushButton(parent)
    , iconName_(iconName)
    , icon_(passive(plainLabel()))
    , title_(passive(plainLabel()))
    , subtitle_(passive(plainLabel()))
    , chevron_(passive(plainLabel())) {
    setProperty("variant", QStringLiteral("row"));
    setCursor(Qt::PointingHandCursor);
    subtitle_->setProperty("role", QStringLiteral("secondary"));
    subtitle_->hide();
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 8, 8);
    layout->setSpacing(14);
    layout->addWidget(icon_);
    layout->addLayout(texts, 1);
    layout->addWidget(chevron_);
    paintIcons();
    followLookChanges(*this,
                      LookChanges{.retranslate = nullptr, .repaint = [this] { paintIcons(); }});
}

void DialogRow::setTexts(const QString& title, const QString& subtitle) {
    title_->setText(title);
    subtitle_->setText(subtitle);
    subtitle_->setVisible(!subtitle.isEmpty());
    setAccessibleName(subtitle.isEmpty() ? title : title + QStringLiteral(", ") + subtitle);
}

void DialogRow::paintIcons() {
    icon_->setPixmap(icons::pixmap(iconName_, palette().color(QPalette::Highlight), 24));
    chevron_->setPixmap(
        icons::pixmap(QStringLiteral("chevron_right"), palette().color(QPalette::Dark), 20));
}
