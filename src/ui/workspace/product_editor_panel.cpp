/*
 * Runs the jobs around the current product's form: saving one or all products, clearing the list
 * and fetching copied pages. Each is a coroutine that first commits the form's typed text, then
 * waits on the model, a dialog or the fetch code. The panel can be closed during such a wait, so
 * save() and clearAll() look at a QPointer before they touch it again, and the saves and fetches
 * hold their own share of the model.
 */
#include "product_editor_panel.h"

#include "action_buttons.h"
#include "core/async/spawn.h"
#include "core/clipboard/batch_fetch.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/clipboard/product_fetch.h"
#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "core/logging/log.h"
#include "core/products/product_view_model.h"
#include "product_form.h"
#include "ui/clipboard/fetch_all_dialog.h"
#include "ui/kit/confirm_dialog.h"
#include "ui/kit/notice.h"
#include "ui/kit/theme_colours.h"
#include "ui/kit/widget_screen_context.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

// A save keeps the model it saves from, so that it ends well when the workspace has
// closed meanwhile; the context then sees that the screen is gone.
QCoro::Task<> saveOn(std::shared_ptr<ProductViewModel> products,
                     std::shared_ptr<WidgetScreenContext> context, bool all) {
    // Both pointers are parameters by value, so they live in this coroutine's frame until the save
    // ends.
    if (all)
        co_await products->saveProducts(*context);
    else
        co_await products->saveProduct(*context);
}

} // namespace

// The clipboard and the picture downloader are held by reference and must outlive the panel.
ProductEditorPanel::ProductEditorPanel(std::shared_ptr<ProductViewModel> products,
                                       ClipboardViewModel& clipboard, PictureDownloader& pictures,
                                       QString crmType, QWidget* parent)
    : QWidget(parent)
    , products_(std::move(products))
    , clipboard_(clipboard)
    , pictures_(pictures)
    , crmType_(std::move(crmType)) {
    setObjectName(QStringLiteral("productEditor"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    form_ = new ProductForm(*products_, clipboard_, this);
    actions_ = new ActionButtons(this);
    connect(form_, &ProductForm::openPageRequested, this, &ProductEditorPanel::openPageRequested);
    layout->addWidget(form_, 1);
    layout->addWidget(actions_);
    // A button's slot cannot wait for a coroutine, so the job is spawned.
    connect(actions_, &ActionButtons::clipRequested, this, [this] { spawn(save(false)); });
    connect(actions_, &ActionButtons::clipAllRequested, this, [this] { spawn(save(true)); });
    connect(actions_, &ActionButtons::clearAllRequested, this, [this] { spawn(clearAll()); });
}

std::vector<QWidget*> ProductEditorPanel::readingRegions() const {
    return {form_, actions_};
}

bool ProductEditorPanel::readyForAnother() {
    form_->commitPendingEdit();
    // This builds the fields still held back too, so the answer covers the whole form even just
    // after it opened.
    return form_->validate();
}

void ProductEditorPanel::commitPendingEdit() {
    form_->commitPendingEdit();
}

QCoro::Task<> ProductEditorPanel::fetch(QString url) {
    form_->commitPendingEdit();
    WidgetScreenContext context(*this);
    // A share kept in this frame, so that the model lasts as long as the fetch, whatever becomes
    // of the panel.
    const std::shared_ptr<ProductViewModel> products = products_;
    const std::optional<Json> connection = Json{{"crmType", crmType_.toStdString()}};
    co_await handleFetchProductFromUrl(context, clipboard_, *products, pictures_, connection, url);
}

// The dialog and the screen context live in this frame: the dialog goes when the run
// ends, and with the window when the program quits first.
QCoro::Task<> ProductEditorPanel::fetchAll(bool includeFetched) {
    form_->commitPendingEdit();
    // Collected after the commit and handed to the run as one list; when it is empty, no dialog is
    // made.
    const QStringList urls = clipboard_.pageAddressesToFetch(includeFetched);
    if (urls.isEmpty())
        co_return;
    WidgetScreenContext context(*this);
    FetchAllDialog progress(this);
    const std::shared_ptr<ProductViewModel> products = products_;
    co_await fetchAllPages(context, progress, clipboard_, *products, pictures_, crmType_, urls);
}

QCoro::Task<> ProductEditorPanel::save(bool all) {
    QPointer<ProductEditorPanel> self(this);
    form_->commitPendingEdit();
    // Read before the first wait, while the panel is there to tell its language.
    const AppLocalizations texts = AppLocalizations::of(this);
    // Checks the product in the form, also when all are to be saved; a failure stops either kind
    // of save.
    if (!form_->validate()) {
        WidgetScreenContext(*this).showNotice(
            texts.translate(QStringLiteral("validation_required_fields_missing")),
            ScreenContext::Kind::warning);
        co_return;
    }
    const std::shared_ptr<ProductViewModel> products = products_;
    std::optional<std::pair<QString, QString>> credentials;
    // Keeps three outcomes apart: an exception reports an error and leaves the session alone, an
    // empty optional ends the session, and a pair goes on to the save.
    bool readable = true;
    try {
        credentials = co_await products->getApiKeyAndUid();
    } catch (...) {
        qCWarning(logMain).noquote() << "The credentials to save with cannot be read:"
                                     << errorText(std::current_exception());
        // Only noted here, since the panel may be gone by now; the message waits until self has
        // been checked.
        readable = false;
    }
    if (!self)
        co_return;
    if (!readable) {
        // Still signed in: the keychain may be unlocked and the save tried again.
        WidgetScreenContext(*this).showPopup(
            texts.translate(QStringLiteral("error")),
            texts.translate(QStringLiteral("keychain_unavailable")), ScreenContext::Kind::error);
        co_return;
    }
    // The pair goes no further than this test: saveOn gets the model and the context, not the
    // credentials.
    if (!credentials) {
        Q_EMIT sessionEnded();
        co_return;
    }
    // One save at a time: a second would send the same product again.
    auto context = std::make_shared<WidgetScreenContext>(*this);
    actions_->setBusy(true);
    co_await saveOn(products, context, all);
    // The panel may have closed during the save, and then there are no buttons to free.
    if (self)
        actions_->setBusy(false);
}

QCoro::Task<> ProductEditorPanel::clearAll() {
    QPointer<ProductEditorPanel> self(this);
    form_->commitPendingEdit();
    const AppLocalizations texts = AppLocalizations::of(this);
    const Confirmation question{QStringLiteral("warning"),
                                errorColour(*this),
                                texts.translate(QStringLiteral("confirm_action")),
                                texts.translate(QStringLiteral("confirm_clear_all")),
                                texts.translate(QStringLiteral("cancel")),
                                texts.translate(QStringLiteral("clear_all"))};
    const bool confirmed = co_await askConfirmation(this, question);
    // The panel is checked before the answer, as products_ below is reached through it.
    if (!self || !confirmed)
        co_return;
    products_->clearAll();
    if (!products_->canUndoRemoval())
        co_return; // nothing of the user's went
    // Weak, unlike the shares held by a save or a fetch: a notice still on screen must not keep a
    // closed workspace's model alive. Undo does nothing once the model is gone.
    const std::weak_ptr<ProductViewModel> products = products_;
    Notice::show(this, texts.translate(QStringLiteral("products_cleared")), Notice::Kind::info,
                 {texts.translate(QStringLiteral("undo")), [products] {
                      if (const auto model = products.lock())
                          model->undoRemoval();
                  }});
}
