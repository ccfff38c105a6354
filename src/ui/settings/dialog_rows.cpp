/*
 * Builds a push button whose face is a layout of labels instead of its own text and icon. The
 * labels let the mouse through to the button. The row paints its icons itself, at the start and on
 * each repaint, but its words come from its owner through setTexts, which has to be called again
 * when the language changes.
 */
#include "dialog_rows.h"

#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Returns the label it was given, so that it can wrap the labels in the initializer list.
QLabel* passive(QLabel* label) {
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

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
    // The button has no text of its own, so assistive tools need this name: "Theme" with the
    // subtitle "Dark" becomes "Theme, Dark".
    setAccessibleName(subtitle.isEmpty() ? title : title + QStringLiteral(", ") + subtitle);
}

void DialogRow::paintIcons() {
    icons::setThemedPixmap(*icon_, iconName_, QPalette::Highlight, 24);
    icons::setThemedPixmap(*chevron_, QStringLiteral("chevron_right"), QPalette::Dark, 20);
}
