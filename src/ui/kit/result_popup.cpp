/*
 * Builds a message dialog in the colours of its kind, opens it and returns without waiting. How it
 * was closed can be read from the dialog's result: 1 for OK, which Enter clicks as the default
 * button, 2 for the optional action, 0 for Escape or a click beside the card. The card's width is
 * fixed from the start, since the height of the message area is worked out from it.
 */
#include "result_popup.h"

#include "core/l10n/app_localizations.h"
#include "icons.h"
#include "kind_colours.h"
#include "overlay_dialog.h"
#include "plain_text.h"
#include "ui/widgets/elided_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

OverlayDialog* showPopup(QWidget* context, const QString& title, const QString& message,
                         ScreenContext::Kind kind, ScreenContext::PopupAction action) {
    if (!context)
        return nullptr;
    const KindColours colours = kindColours(kind);
    const QColor& colour = colours.accent;
    auto* dialog = new OverlayDialog(context, true);
    constexpr int cardWidth = 460;
    dialog->setCardWidth(cardWidth);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(12);
    auto* icon = plainLabel();
    icon->setPixmap(icons::pixmap(colours.iconName, colour, 30));
    // The title wraps, a product's name in it too; only a title longer than three lines
    // ends with an ellipsis, and its tooltip and accessible name hold all of it.
    auto* titleLabel = new ElidedLabel(3);
    titleLabel->setObjectName(QStringLiteral("popupTitle"));
    QFont bold = titleLabel->font();
    bold.setBold(true);
    bold.setPixelSize(24);
    titleLabel->setFont(bold);
    titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    titleLabel->setFullText(title);
    titleLabel->setAccessibleName(title);
    titleLabel->setToolTip(plainToolTip(title));
    heading->addWidget(icon, 0, Qt::AlignTop);
    heading->addWidget(titleLabel, 1);
    dialog->content().addLayout(heading);

    auto* text = plainLabel(message);
    text->setObjectName(QStringLiteral("popupMessage"));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont large = text->font();
    large.setPixelSize(18);
    text->setFont(large);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("popupScroll"));
    scroll->setWidget(text);
    // The text takes the width of the area and wraps there; the area would otherwise keep it at
    // its own size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // As tall as the message, up to a limit past which it scrolls.
    const QMargins margins = dialog->content().contentsMargins();
    // Measured after the large font is set, as the height depends on it. Side margins of 24 leave
    // 412 of the 460 for the text: a message 100 high gives an area of 102, one 500 high is held
    // at 320 and scrolls.
    scroll->setFixedHeight(
        std::min(320, text->heightForWidth(cardWidth - margins.left() - margins.right()) + 2));
    scroll->setStyleSheet(QStringLiteral("background: transparent;"));
    dialog->content().addWidget(scroll);

    auto* ok = new QPushButton(AppLocalizations::of(context).ok());
    ok->setObjectName(QStringLiteral("popupOk"));
    ok->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; }")
                          .arg(colour.name(), colours.onAccent.name()));
    dialog->setDefaultButton(ok);
    QObject::connect(ok, &QPushButton::clicked, dialog, [dialog] { dialog->done(1); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // An action without a function to run gets no button, which leaves OK alone in the row.
    if (action.run) {
        auto* other = new QPushButton(action.text);
        other->setObjectName(QStringLiteral("popupAction"));
        other->setProperty("variant", QStringLiteral("outlined"));
        // done() runs first, so the dialog is hidden and the focus is back where it was before the
        // action starts, which may open something of its own. The dialog is deleted later, not
        // within done(), so this handler and the function it holds are still there for the call to
        // run().
        QObject::connect(other, &QPushButton::clicked, dialog,
                         [dialog, run = std::move(action.run)] {
                             dialog->done(2);
                             run();
                         });
        buttons->addWidget(other);
    }
    buttons->addWidget(ok);
    dialog->content().addLayout(buttons);
    dialog->open();
    // open() picks a control for the focus by itself, so OK takes it afterwards; Space then
    // answers OK and not the action.
    ok->setFocus();
    return dialog;
}
