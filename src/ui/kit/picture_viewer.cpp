/*
 * Shows a picture in a dismissible overlay dialog, reduced where needed to fit the window, with
 * its name above and a close button below. The function returns as soon as the dialog is open. The
 * dialog deletes itself after done(), so a caller that keeps the pointer has to watch for its end.
 */
#include "picture_viewer.h"

#include "core/l10n/app_localizations.h"
#include "overlay_dialog.h"
#include "plain_text.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

OverlayDialog* showPictureViewer(QWidget* context, const QImage& picture, const QString& name) {
    if (!context || picture.isNull())
        return nullptr;
    auto* dialog = new OverlayDialog(context, true);
    dialog->setObjectName(QStringLiteral("pictureViewer"));
    QVBoxLayout& column = dialog->content();
    column.setSpacing(12);
    auto* title = plainLabel(name);
    title->setObjectName(QStringLiteral("pictureViewerName"));
    title->setProperty("role", QStringLiteral("rowTitle"));
    title->setWordWrap(true);
    column.addWidget(title);
    // The window's room less the card's margins, title and button.
    const QWidget* window = context->window();
    // A window of 1000 x 800 gives a room of 800 x 560, in which a picture of 1600 x 800 is drawn
    // at 800 x 400.
    const QSize room(window->width() * 8 / 10, window->height() * 7 / 10);
    // boundedTo() leaves the size unchanged when both sides fit, and the picture is then taken as
    // it is; scaling it to the room would enlarge a small one.
    const QPixmap shown = QPixmap::fromImage(
        picture.size().boundedTo(room) == picture.size()
            ? picture
            : picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* view = plainLabel();
    view->setObjectName(QStringLiteral("pictureViewerPicture"));
    view->setPixmap(shown);
    view->setAlignment(Qt::AlignCenter);
    view->setAccessibleName(name);
    column.addWidget(view, 0, Qt::AlignCenter);
    auto* close = new QPushButton(AppLocalizations::of(context).translate(QStringLiteral("close")));
    close->setObjectName(QStringLiteral("pictureViewerClose"));
    QObject::connect(close, &QPushButton::clicked, dialog, [dialog] { dialog->done(0); });
    dialog->setDefaultButton(close);
    column.addWidget(close, 0, Qt::AlignRight);
    dialog->open();
    // Comes after open(), which moves the focus into the card by itself and would override an
    // earlier choice.
    close->setFocus();
    return dialog;
}
