/*
 * Builds and drives the modal card that follows a batch run page by page. The constructor lays out
 * the widgets and opens the card; show() then updates them for the page being fetched, and close()
 * or the destructor ends the dialog. Cancelling only raises a shared flag, which is read through
 * isCancelled(), so nothing here interrupts a fetch. With a null context no dialog is built, and
 * show() and close() then do nothing.
 */
#include "fetch_all_dialog.h"

#include "core/l10n/app_localizations.h"
#include "ui/kit/overlay_dialog.h"
#include "ui/kit/plain_text.h"
#include "ui/widgets/spinner.h"

#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int cardWidth = 380;

// Cancel: the run stops once the page under way ends, which the dialog says meanwhile.
void cancel(bool& cancelled, QLabel& message, QPushButton& button) {
    // The Escape shortcut still works after the button is disabled, so a repeated stop has to end
    // here.
    if (cancelled)
        return;
    cancelled = true;
    message.setText(AppLocalizations::of(&message).translate(QStringLiteral("fetch_all_stopping")));
    button.setEnabled(false);
}

} // namespace

FetchAllDialog::FetchAllDialog(QWidget* context) {
    if (!context)
        return;
    const AppLocalizations texts = AppLocalizations::of(context);
    auto* dialog = new OverlayDialog(context, false);
    dialog_ = dialog;
    dialog->setObjectName(QStringLiteral("fetchAllDialog"));
    dialog->setCardWidth(cardWidth);
    QVBoxLayout& content = dialog->content();
    content.setSpacing(10);
    content.addWidget(new Spinner(context->palette().color(QPalette::Highlight)), 0,
                      Qt::AlignCenter);
    message_ = plainLabel();
    message_->setObjectName(QStringLiteral("fetchAllMessage"));
    message_->setAlignment(Qt::AlignCenter);
    QFont strong = message_->font();
    strong.setWeight(QFont::DemiBold);
    message_->setFont(strong);
    content.addWidget(message_);
    bar_ = new QProgressBar;
    bar_->setObjectName(QStringLiteral("fetchAllProgress"));
    bar_->setTextVisible(false);
    bar_->setFixedHeight(6);
    content.addWidget(bar_);
    address_ = plainLabel();
    address_->setObjectName(QStringLiteral("fetchAllAddress"));
    address_->setProperty("role", QStringLiteral("secondary"));
    address_->setAlignment(Qt::AlignCenter);
    content.addWidget(address_);
    cancel_ = new QPushButton(texts.translate(QStringLiteral("cancel")));
    cancel_->setObjectName(QStringLiteral("fetchAllCancel"));
    cancel_->setProperty("variant", QStringLiteral("outlined"));
    cancel_->setCursor(Qt::PointingHandCursor);
    // The lambda copies the shared pointer instead of capturing this object, so the flag lives as
    // long as either side needs it. The dialog is the connection's context, so the raw widget
    // pointers are not used once it is destroyed.
    const auto stop = [cancelled = cancelled_, message = message_, button = cancel_] {
        cancel(*cancelled, *message, *button);
    };
    QObject::connect(cancel_, &QPushButton::clicked, dialog, stop);
    content.addSpacing(4);
    content.addWidget(cancel_, 0, Qt::AlignCenter);
    // Escape stops the run as Cancel does; the dialog itself does not close on it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), dialog);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, dialog, stop);
    dialog->open();
    cancel_->setFocus();
}

FetchAllDialog::~FetchAllDialog() {
    close();
}

void FetchAllDialog::show(int current, int total, const QString& url) {
    if (!dialog_)
        return;
    const AppLocalizations texts = AppLocalizations::of(dialog_);
    // After a cancel the stopping message stays, while the bar and the address still follow the
    // run.
    if (!*cancelled_)
        message_->setText(texts.translate(QStringLiteral("fetch_all_progress"),
                                          {{QStringLiteral("current"), QString::number(current)},
                                           {QStringLiteral("total"), QString::number(total)}}));
    bar_->setRange(0, total);
    // The bar counts finished pages: page 2 of 5 gives 1 in a range of 0 to 5, so it is not full
    // while the last page is under way.
    bar_->setValue(current - 1);
    const int room = cardWidth - 48;
    address_->setText(address_->fontMetrics().elidedText(url, Qt::ElideMiddle, room));
    address_->setToolTip(plainToolTip(url));
}

void FetchAllDialog::close() {
    // The QPointer turns null when the dialog is destroyed first, for instance together with its
    // window.
    if (dialog_)
        dialog_->done(0);
}
