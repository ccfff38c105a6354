/*
 * Lays out a back button, the title and further actions in one row, and keeps their texts and
 * icons in step with the look of the application. The constructor fills the bar through
 * retranslate() and paintIcons(), then hands both to followLookChanges() to be run again later.
 * They walk iconActions_, so a button made by addIconAction() follows such changes too, while a
 * widget given to addAction() has to see to its own texts and icons.
 */
#include "page_top_bar.h"

#include "core/l10n/app_localizations.h"
#include "look_changes.h"
#include "plain_text.h"
#include "ui/kit/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

PageTopBar::PageTopBar(QWidget* parent)
    : QWidget(parent)
    , back_(new QToolButton)
    , title_(plainLabel())
    , row_(new QHBoxLayout(this)) {
    setObjectName(QStringLiteral("pageTopBar"));
    setAttribute(Qt::WA_StyledBackground);
    row_->setContentsMargins(12, 8, 16, 8);
    back_->setObjectName(QStringLiteral("pageBack"));
    back_->setAutoRaise(true);
    back_->setIconSize(QSize(24, 24));
    connect(back_, &QToolButton::clicked, this, &PageTopBar::backRequested);
    title_->setObjectName(QStringLiteral("pageTitle"));
    title_->setProperty("role", QStringLiteral("title"));
    title_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row_->addWidget(back_);
    // The stretch of 1 gives the title the spare width, which pushes whatever is added after it to
    // the far end.
    row_->addWidget(title_, 1);
    retranslate();
    paintIcons();
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, [this] { paintIcons(); }});
}

void PageTopBar::setTitle(const QString& title) {
    title_->setText(title);
}

QString PageTopBar::title() const {
    return title_->text();
}

void PageTopBar::addAction(QWidget* action) {
    row_->addWidget(action);
}

QToolButton* PageTopBar::addIconAction(const QString& objectName, const QString& iconName,
                                       const QString& tooltipKey) {
    auto* button = new QToolButton;
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setIconSize(QSize(24, 24));
    // Listed before the two calls below, which give the new button its tooltip and icon by going
    // over the whole list again.
    iconActions_.append({button, iconName, tooltipKey});
    addAction(button);
    retranslate();
    paintIcons();
    return button;
}

void PageTopBar::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    back_->setToolTip(plainToolTip(texts.translate(QStringLiteral("back"))));
    // The button has an icon and no text, so its tooltip also serves as the name a screen reader
    // speaks.
    back_->setAccessibleName(back_->toolTip());
    for (const IconAction& action : std::as_const(iconActions_)) {
        action.button->setToolTip(plainToolTip(texts.translate(action.tooltipKey)));
        action.button->setAccessibleName(action.button->toolTip());
    }
}

void PageTopBar::paintIcons() {
    back_->setIcon(
        icons::themedIcon(*back_, QStringLiteral("arrow_back"), QPalette::ButtonText, 24));
    for (const IconAction& action : std::as_const(iconActions_))
        action.button->setIcon(
            icons::themedIcon(*action.button, action.iconName, QPalette::ButtonText, 24));
}
