/*
 * Builds the card that hands the user an update's address. showDownloadDialog() stacks a title, a
 * message, the address box, an optional hint and a Close button in the dialog's content, opens it
 * and returns the pointer without waiting for an answer. The `opened` flag picks the icon and the
 * message and decides whether the hint is added. The address box needs the dialog itself, because
 * the copy button takes its colour from it, shows its notice on it and ties its click handler to
 * its lifetime.
 */
#include "download_dialog.h"

#include "core/l10n/app_localizations.h"
#include "ui/kit/dialog_parts.h"
#include "ui/kit/icons.h"
#include "ui/kit/notice.h"
#include "ui/kit/overlay_dialog.h"
#include "ui/kit/plain_text.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// The copy notice is deleted after this time, two seconds.
constexpr int copiedNoticeMilliseconds = 2000;

// Word wrap lets a long translation grow downward instead of widening the label.
QLabel* wrappedText(const QString& text, const QString& objectName) {
    auto* label = plainLabel(text);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    return label;
}

// The address in a frame, selectable, with a button that copies it.
QFrame* addressBox(OverlayDialog& dialog, const QString& address, const AppLocalizations& texts) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("downloadLinkBox"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 8, 6, 8);
    row->setSpacing(8);
    // Read-only text rather than a label: an address may hold no place to break a line
    // (a signed query), and a label cannot break inside a word.
    auto* link = new QTextEdit;
    link->setObjectName(QStringLiteral("downloadLink"));
    link->setPlainText(address);
    link->setReadOnly(true);
    link->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    link->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Breaks between words where it can and inside a word where it must, so no part of the address
    // runs past the right edge.
    link->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    link->setFrameShape(QFrame::NoFrame);
    // Both bars can stay off because the text wraps at any place and the handler below makes the
    // widget as tall as the document. Without that handler the lower lines of a long address would
    // be out of reach.
    link->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    link->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no margin the document's height is that of its lines alone. The handler rounds it up,
    // so 50.4 becomes 51 and the last line is not clipped.
    link->document()->setDocumentMargin(0);
    // As tall as its lines at the width it is given.
    QObject::connect(link->document()->documentLayout(),
                     &QAbstractTextDocumentLayout::documentSizeChanged, link,
                     [link](const QSizeF& size) { link->setFixedHeight(qCeil(size.height())); });
    row->addWidget(link, 1);

    auto* copy = new QToolButton;
    copy->setObjectName(QStringLiteral("copyDownloadLinkButton"));
    copy->setAutoRaise(true);
    copy->setIconSize(QSize(20, 20));
    copy->setIcon(icons::icon(QStringLiteral("content_copy"),
                              dialog.palette().color(QPalette::Highlight), 20));
    copy->setToolTip(plainToolTip(texts.copyLink()));
    copy->setAccessibleName(copy->toolTip());
    // Taken as a string of its own: the click comes after showDownloadDialog() has returned, when
    // its `texts` no longer exists.
    const QString copied = texts.linkCopied();
    // The dialog is the connection's context, so the handler goes with it and the captured
    // reference is never used after its end.
    QObject::connect(copy, &QToolButton::clicked, &dialog, [&dialog, address, copied] {
        QGuiApplication::clipboard()->setText(address);
        Notice* notice = Notice::show(&dialog, copied, Notice::Kind::success);
        // With the notice as the timer's context, nothing is called when the notice is gone before
        // the two seconds are over.
        QTimer::singleShot(copiedNoticeMilliseconds, notice, &QObject::deleteLater);
    });
    // Keeps the button beside the first line when the address wraps over several.
    row->addWidget(copy, 0, Qt::AlignTop);
    return box;
}

} // namespace

OverlayDialog* showDownloadDialog(QWidget* parent, const QString& downloadUrl, bool opened) {
    // Without a parent there is no window to open over; the caller gets null and no dialog is
    // built.
    if (!parent)
        return nullptr;
    const AppLocalizations texts = AppLocalizations::of(parent);
    auto* dialog = new OverlayDialog(parent, true);
    dialog->setObjectName(QStringLiteral("downloadDialog"));
    dialog->setCardWidth(480);

    auto* title = new DialogTitle(opened ? QStringLiteral("open_in_new") : QStringLiteral("info"));
    title->setObjectName(QStringLiteral("downloadDialogTitle"));
    title->setText(texts.downloadUpdate());
    dialog->content().addWidget(title);
    dialog->content().addWidget(
        wrappedText(opened ? texts.updateBrowserOpened() : texts.updateCopyLink(),
                    QStringLiteral("downloadDialogMessage")));
    dialog->content().addWidget(addressBox(*dialog, downloadUrl, texts));
    if (!opened) {
        QLabel* hint =
            wrappedText(texts.updatePasteInBrowser(), QStringLiteral("downloadDialogHint"));
        hint->setProperty("role", QStringLiteral("secondary"));
        dialog->content().addWidget(hint);
    }

    auto* close = new QPushButton(texts.close());
    close->setObjectName(QStringLiteral("closeDownloadDialogButton"));
    close->setAccessibleName(close->text());
    QObject::connect(close, &QPushButton::clicked, dialog, [dialog] { dialog->done(0); });
    dialog->content().addWidget(close, 0, Qt::AlignRight);
    dialog->open();
    // Comes after open() so that the focus ends on Close and not in the address text: Space then
    // dismisses the dialog.
    close->setFocus();
    return dialog;
}
