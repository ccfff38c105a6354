/*
 * Turns three buttons and two window shortcuts into three signals. A shortcut presses its button
 * instead of emitting a signal, so setBusy() blocks mouse and keys alike by disabling the buttons.
 * Button sizes depend on both the window and the translated words, so resizeEvent() is the one
 * place that sets them, and text, font and style changes call it with a null event to have the
 * sizes worked out again.
 */
#include "action_buttons.h"

#include "core/l10n/app_localizations.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"
#include "ui/kit/window_shortcut.h"
#include "ui/tutorial/tutorial_targets.h"
#include "workspace_keys.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

ActionButtons::ActionButtons(QWidget* parent)
    : QWidget(parent)
    , clip_(new QPushButton)
    , clipAll_(new QPushButton)
    , clearAll_(new QPushButton) {
    setObjectName(QStringLiteral("actionButtons"));
    clip_->setObjectName(TutorialTargets::saveButtonKey);
    clipAll_->setObjectName(TutorialTargets::saveAllButtonKey);
    clearAll_->setObjectName(QStringLiteral("clearAllButton"));
    clip_->setProperty("filled", true);
    clipAll_->setProperty("filled", true);
    clearAll_->setProperty("danger", true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 8, 0, 0);
    row->addWidget(clip_);
    // The two stretches share the spare width equally, which keeps the outer buttons at the row's
    // ends.
    row->addStretch();
    row->addWidget(clipAll_);
    row->addStretch();
    row->addWidget(clearAll_);
    connect(clip_, &QPushButton::clicked, this, &ActionButtons::clipRequested);
    connect(clipAll_, &QPushButton::clicked, this, &ActionButtons::clipAllRequested);
    connect(clearAll_, &QPushButton::clicked, this, &ActionButtons::clearAllRequested);
    // A theme's font changes the words' width as a language does.
    for (QPushButton* button : {clip_, clipAll_, clearAll_})
        button->installEventFilter(this);
    // The keys press the buttons, and only while these may be pressed.
    for (const auto& [button, keys] :
         {std::pair{clip_, workspace_keys::clip()}, std::pair{clipAll_, workspace_keys::clipAll()}})
        windowShortcut(*this, keys, [button] {
            if (button->isEnabled())
                button->click();
        });
    // The registration covers later changes of language or look; the direct call after it sets the
    // first texts.
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, {}});
    retranslate();
}

void ActionButtons::setBusy(bool busy) {
    for (QPushButton* button : {clip_, clipAll_, clearAll_})
        button->setEnabled(!busy);
}

// The tooltips are rebuilt along with the words because withKeys() adds the shortcut's keys to the
// translated text. Clear all has no shortcut, so its tooltip is the text alone.
void ActionButtons::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    clip_->setText(texts.translate(QStringLiteral("clip")));
    clip_->setToolTip(plainToolTip(withKeys(
        *this, texts.translate(QStringLiteral("tooltip_save_product")), workspace_keys::clip())));
    clipAll_->setText(texts.translate(QStringLiteral("clip_all")));
    clipAll_->setToolTip(
        plainToolTip(withKeys(*this, texts.translate(QStringLiteral("tooltip_save_all_products")),
                              workspace_keys::clipAll())));
    clearAll_->setText(texts.translate(QStringLiteral("clear_all")));
    clearAll_->setToolTip(
        plainToolTip(texts.translate(QStringLiteral("tooltip_clear_all_products"))));
    clearAll_->setIcon(
        icons::themedIcon(*clearAll_, QStringLiteral("delete"), QPalette::ButtonText, 18));
    // New words can need a wider button although the row itself has not been resized. A hidden row
    // can wait, since Qt delivers a pending resize event before a widget is shown.
    if (isVisible())
        resizeEvent(nullptr);
}

// Only watches: the base class's result is passed on, so the button still handles the event
// itself.
bool ActionButtons::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) &&
        isVisible())
        resizeEvent(nullptr);
    return QWidget::eventFilter(watched, event);
}

void ActionButtons::resizeEvent(QResizeEvent* event) {
    // Null means that the sizes are to be worked out again without a real resize, and the base
    // class must not be handed a null event.
    if (event)
        QWidget::resizeEvent(event);
    // Each button is 11 % of the window wide and 5 % of it high, or as wide as its
    // text needs in a language with longer words.
    const int width = window()->width() * 11 / 100;
    // Integer arithmetic rounds down: a window of 1280 by 800 gives buttons 140 wide and 40 high.
    // At a height of 600 the 5 % would be 30, so the minimum of 36 applies.
    const int height = std::max(36, window()->height() * 5 / 100);
    // sizeHint() comes from the text and style, not from the fixed size set earlier, so a button
    // can also shrink again after a change to shorter words.
    for (QPushButton* button : {clip_, clipAll_, clearAll_})
        button->setFixedSize(std::max(width, button->sizeHint().width()), height);
}
