/*
 * Builds a two-level accordion out of checkable buttons. The checked state of a button is the one
 * record of open or closed: its toggled signal shows or hides what lies below it and has the
 * chevrons redrawn. The texts are kept as keys, so retranslate can look them up again at each
 * change of language.
 */
#include "faq_section.h"

#include "core/l10n/app_localizations.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FaqSection::FaqSection(QString iconName, QString titleKey,
                       QList<std::pair<QString, QString>> questionAndAnswerKeys, QWidget* parent)
    : QFrame(parent)
    , iconName_(std::move(iconName))
    , titleKey_(std::move(titleKey))
    , header_(new QPushButton)
    , chevron_(plainLabel())
    , body_(new QWidget) {
    setObjectName(QStringLiteral("faqSection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    header_->setObjectName(QStringLiteral("faqSectionHeader"));
    header_->setCheckable(true);
    header_->setIconSize(QSize(24, 24));
    header_->setCursor(Qt::PointingHandCursor);
    // A layout inside the button itself: the stretch pushes the chevron to the right edge, while
    // the button draws its own icon and text on the left.
    auto* headerRow = new QHBoxLayout(header_);
    headerRow->setContentsMargins(0, 0, 12, 0);
    headerRow->addStretch();
    headerRow->addWidget(chevron_);
    layout->addWidget(header_);

    auto* list = new QVBoxLayout(body_);
    list->setContentsMargins(12, 0, 12, 8);
    list->setSpacing(2);
    for (const auto& [questionKey, answerKey] : questionAndAnswerKeys) {
        // The buttons and labels get their parent when they are added to the list's layout. The
        // item keeps plain pointers beside the keys, for retranslate and paintIcons.
        Item item{questionKey, answerKey, new QPushButton, plainLabel()};
        item.question->setObjectName(QStringLiteral("faqQuestion"));
        item.question->setCheckable(true);
        item.question->setCursor(Qt::PointingHandCursor);
        item.answer->setObjectName(QStringLiteral("faqAnswer"));
        item.answer->setWordWrap(true);
        item.answer->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The left margin of 32 sets the answer in, beneath its question's text rather than its
        // chevron.
        item.answer->setContentsMargins(32, 0, 8, 8);
        item.answer->hide();
        QLabel* answer = item.answer;
        // Each question drives its own answer only, so several can be open at once.
        connect(item.question, &QPushButton::toggled, answer, &QWidget::setVisible);
        connect(item.question, &QPushButton::toggled, this, &FaqSection::paintIcons);
        list->addWidget(item.question);
        list->addWidget(item.answer);
        items_.append(item);
    }
    body_->hide();
    layout->addWidget(body_);
    // Closing the section hides the body as a whole and leaves the questions' checked states
    // alone, so answers that were open are open again when the section is reopened.
    connect(header_, &QPushButton::toggled, body_, &QWidget::setVisible);
    connect(header_, &QPushButton::toggled, this, &FaqSection::paintIcons);
    // Run after the loop, since both methods go through the finished list of items.
    retranslate();
    paintIcons();
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, [this] { paintIcons(); }});
}

// Goes by real visibility: isVisible also needs every parent to be shown, so the answer is false
// while the page is hidden, even with the header checked.
bool FaqSection::isOpen() const {
    return body_->isVisible();
}

void FaqSection::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    header_->setText(texts.translate(titleKey_));
    // The accessible name follows the visible text, so a screen reader announces the title in the
    // current language.
    header_->setAccessibleName(header_->text());
    for (const Item& item : items_) {
        item.question->setText(texts.translate(item.questionKey));
        item.question->setAccessibleName(item.question->text());
        item.answer->setText(texts.translate(item.answerKey));
    }
}

// The section's icon in the primary colour; a chevron that says open or closed.
void FaqSection::paintIcons() {
    // Runs at construction, on each toggle and on a change of look. It redraws the whole section
    // every time, not just the button that was toggled, and takes each chevron from its button's
    // checked state.
    header_->setIcon(icons::themedIcon(*header_, iconName_, QPalette::Highlight, 24));
    icons::setThemedPixmap(*chevron_,
                           header_->isChecked() ? QStringLiteral("expand_less")
                                                : QStringLiteral("expand_more"),
                           QPalette::WindowText, 24);
    for (const Item& item : items_)
        item.question->setIcon(icons::themedIcon(*item.question,
                                                 item.question->isChecked()
                                                     ? QStringLiteral("expand_less")
                                                     : QStringLiteral("expand_more"),
                                                 QPalette::ButtonText, 20));
}
