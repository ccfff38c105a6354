/*
 * Builds the workspace page and ties its parts together: title bar, clipboard, product list, form,
 * picture strip and status line. The parts share one product model and talk through signals, which
 * connectPanels joins once they exist. The form box holds the editor and the CRM sign-in, and the
 * CRM panel's signals decide which one shows and where products are saved. Without a field schema
 * neither is made, so code that uses them tests for null. After the page is first shown, a
 * coroutine brings back the drafts, then loads the session and checks the CRM's stored
 * credentials.
 */
#include "product_page.h"

#include "core/async/spawn.h"
#include "core/auth/session_view_model.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/crm/workspace_crm_type.h"
#include "core/l10n/app_localizations.h"
#include "core/logging/log.h"
#include "core/ports/url_launcher.h"
#include "core/products/backend_repository.h"
#include "core/products/product_drafts.h"
#include "core/products/product_repository.h"
#include "core/products/product_view_model.h"
#include "core/products/saved_products.h"
#include "crm_connection_panel.h"
#include "no_schema_notice.h"
#include "product_editor_panel.h"
#include "product_list.h"
#include "session_actions.h"
#include "status_line.h"
#include "title_bar.h"
#include "ui/clipboard/clipboard_image_items.h"
#include "ui/clipboard/clipboard_section.h"
#include "ui/kit/reading_order.h"
#include "ui/kit/widget_screen_context.h"
#include "update_banner.h"
#include "workspace_menus.h"
#include "workspace_tour.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

// The services argument is moved from by the first initialiser, so the later ones read services_.
// A missing schema becomes an empty object, which means that the model exists even when no form
// can be built.
ProductPage::ProductPage(WorkspaceServices services, Navigator& navigator,
                         const std::optional<Json>& fieldSchema,
                         const std::optional<Json>& crmConnectionInfo, QWidget* parent)
    : QWidget(parent)
    , services_(std::move(services))
    , products_(services_.makeProducts(fieldSchema.value_or(Json::object())))
    , session_(new SessionViewModel(services_.client, this))
    , sessionActions_(new SessionActions(*this, navigator, services_.client,
                                         services_.forgetSession, products_))
    , tour_(new WorkspaceTour(*this, services_.tutorials)) {
    setObjectName(QStringLiteral("productPage"));
    // A saved product's page in Odoo or Shopify opens in the browser.
    if (UrlLauncher* launcher = services_.launcher)
        products_->setRecordOpener([launcher](const QUrl& address) { launcher->open(address); });
    auto* menus = new WorkspaceMenus(*this, navigator, services_, *session_);
    // The parts are made inside the page, in their order on screen and for the keyboard:
    // a widget that joins its parent later is styled again with all it holds, which for
    // a form of many fields takes long.
    titleBar_ = new TitleBar(services_.locales, *session_, this);
    // The banner needs a launcher to work with; without one it is not made, and the layout below
    // leaves it out.
    if (services_.launcher)
        banner_ = new UpdateBanner(services_.updates, *services_.launcher, this);
    clipboardSection_ = new ClipboardSection(services_.clipboard, this);
    productList_ = new ProductList(*products_, this);
    // This call sets editor_ and crm_, so it has to come before the status line is set up from
    // them.
    formBox_ = buildFormBox(fieldSchema, crmConnectionInfo);
    pictureStrip_ = new ClipboardImageItems(services_.clipboard, this);
    statusLine_ = new StatusLine(services_.clipboard, this);
    statusLine_->setVisible(editor_ != nullptr);
    // While the CRM waits for a sign-in, the status line names the CRM from the connection info
    // and marks it as not connected. Without a CRM panel it names the destination of the model's
    // own repository.
    if (crm_) {
        statusLine_->showDestination(connectionDestination(crmConnectionInfo),
                                     !crm_->isSigningIn());
    } else {
        statusLine_->showDestination(products_->repository().destination(), true);
    }

    auto* mainRow = new QHBoxLayout;
    mainRow->setContentsMargins(12, 0, 12, 0);
    mainRow->setSpacing(12);
    // The clipboard and the list share what the form (half the window) leaves, 4 : 2.
    mainRow->addWidget(clipboardSection_, 4);
    mainRow->addWidget(productList_, 2);
    mainRow->addWidget(formBox_, 6);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(titleBar_);
    if (banner_)
        column->addWidget(banner_);
    column->addLayout(mainRow, 1);
    column->addWidget(pictureStrip_);
    column->addWidget(statusLine_);

    connect(titleBar_, &TitleBar::settingsRequested, menus, &WorkspaceMenus::openSettings);
    connect(titleBar_, &TitleBar::helpRequested, menus, &WorkspaceMenus::openHelp);
    connect(titleBar_, &TitleBar::feedbackRequested, menus, &WorkspaceMenus::openFeedback);
    connect(titleBar_, &TitleBar::tutorialRequested, tour_, &WorkspaceTour::show);
    // Comes last, because the connections need the parts made above.
    connectPanels();
}

ProductPage::~ProductPage() = default;

// The product editor; while the company's own CRM is not connected, the CRM's sign-in
// in its place. Without the company's fields, a notice instead.
QWidget* ProductPage::buildFormBox(const std::optional<Json>& fieldSchema,
                                   const std::optional<Json>& crmConnectionInfo) {
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("formBox"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // An empty schema counts as a missing one. Returning here leaves editor_ and crm_ unset, which
    // the rest of the page takes as the sign that there is no form.
    if (!fieldSchema || fieldSchema->empty()) {
        layout->addWidget(new NoSchemaNotice(*session_, services_.website, services_.launcher));
        return box;
    }
    const QString crmType = workspaceCrmType(crmConnectionInfo, products_->fieldSchema());
    editor_ =
        new ProductEditorPanel(products_, services_.clipboard, services_.pictures, crmType, box);
    crm_ = new CrmConnectionPanel(services_.crm, crmConnectionInfo, services_.launcher, box);
    layout->addWidget(editor_);
    layout->addWidget(crm_);
    // Editor and sign-in share the box, so the editor starts hidden while the sign-in is up; the
    // CRM panel's signals switch it later.
    editor_->setVisible(!crm_->isSigningIn());
    return box;
}

void ProductPage::connectPanels() {
    connect(titleBar_, &TitleBar::logoutRequested, this, [this] {
        // Text still in an editor goes to the model first, so that signing out finds the products
        // as the user sees them.
        if (editor_)
            editor_->commitPendingEdit();
        spawn(sessionActions_->signOut());
    });
    connect(sessionActions_, &SessionActions::workGivenUp, this, [this] {
        // There are no drafts to discard until keepDrafts has loaded them, or when it had no
        // folder to keep them in.
        if (drafts_)
            drafts_->discard();
    });
    connect(&services_.clipboard, &ClipboardViewModel::copiedTextCut, this, [this] {
        WidgetScreenContext(*this).showNotice(
            AppLocalizations::of(this).translate(QStringLiteral("copied_text_cut")),
            ScreenContext::Kind::info);
    });
    // A page address opens in the browser; nothing else a copied text may name.
    const auto openPage = [this](const QString& url) {
        // Other schemes, and an address without a scheme, are dropped without a notice, as is any
        // address when there is no launcher.
        const QUrl address(url);
        const QString scheme = address.scheme().toLower();
        if (services_.launcher &&
            (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
            services_.launcher->open(address);
    };
    connect(clipboardSection_, &ClipboardSection::openRequested, this, openPage);
    if (editor_)
        connect(editor_, &ProductEditorPanel::openPageRequested, this, openPage);
    connect(productList_, &ProductList::addRequested, this, [this] {
        // With an editor, its check decides whether a new product may begin. Without one there is
        // no form to check, so the product is added at once.
        if (!editor_ || editor_->readyForAnother())
            products_->addProduct();
    });
    // Everything below needs the editor. The CRM panel is made together with it in buildFormBox,
    // so this one test covers both.
    if (!editor_)
        return;
    // The editor is the context object of these connections, so they end with it.
    connect(clipboardSection_, &ClipboardSection::fetchRequested, editor_,
            [this](quint64, const QString& url) { spawn(editor_->fetch(url)); });
    connect(clipboardSection_, &ClipboardSection::fetchAllRequested, editor_,
            [this](bool includeFetched) { spawn(editor_->fetchAll(includeFetched)); });
    connect(editor_, &ProductEditorPanel::sessionEnded, sessionActions_,
            [this] { spawn(sessionActions_->sessionExpired()); });
    connect(crm_, &CrmConnectionPanel::signInShown, editor_, &QWidget::hide);
    connect(crm_, &CrmConnectionPanel::signInShown, statusLine_,
            [this] { statusLine_->setConnected(false); });
    // Only remembers that the user signed in; the notice waits for the connected signal, which has
    // to come after this one.
    connect(crm_, &CrmConnectionPanel::signedIn, this, [this] { signedInByUser_ = true; });
    connect(crm_, &CrmConnectionPanel::serviceChosen, this, [this] {
        // The repository is replaced before its destination is read, so the status line names the
        // place where the next save goes.
        products_->setRepository(std::make_shared<BackendRepository>(services_.client));
        statusLine_->showDestination(products_->repository().destination(), true);
        editor_->show();
    });
    connect(crm_, &CrmConnectionPanel::connected, this, [this] {
        products_->setRepository(services_.crm.activeRepository());
        const SaveDestination destination = products_->repository().destination();
        statusLine_->showDestination(destination, true);
        editor_->show();
        // A sign-in the user went through says that it is done.
        if (std::exchange(signedInByUser_, false))
            WidgetScreenContext(*this).showNotice(
                destination.connectedText(AppLocalizations::of(this)),
                ScreenContext::Kind::success);
    });
    // The store refused its token, or Odoo its key: the products being edited stay.
    connect(products_.get(), &ProductViewModel::saveFinished, crm_,
            [this](quint64, ProductViewModel::SaveOutcome outcome) {
                // Other outcomes of a save need nothing from the CRM panel.
                if (outcome == ProductViewModel::SaveOutcome::crmRefused)
                    spawn(crm_->credentialsRefused());
            });
}

bool ProductPage::focusNextPrevChild(bool next) {
    // The regions are listed in the order in which Tab should visit them. The banner and the CRM
    // panel may be null here, and the list passes them on as they are.
    std::vector<QWidget*> regions{titleBar_, banner_, clipboardSection_, productList_};
    if (editor_) {
        const std::vector<QWidget*> editor = editor_->readingRegions();
        regions.insert(regions.end(), editor.begin(), editor.end());
    }
    regions.push_back(crm_);
    regions.push_back(pictureStrip_);
    if (QWidget* target = reading_order::next(regions, focusWidget(), next)) {
        target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    // With no region to go to, Qt's own order decides, which may take the focus out of the page.
    return QWidget::focusNextPrevChild(next);
}

void ProductPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize window = this->window()->size();
    // The fixed width overrules the form's stretch factor. If the page fills a window 1200 wide,
    // the form takes 600, margins and gaps 48, and the remaining 552 go to the clipboard and the
    // list as 368 and 184.
    formBox_->setFixedWidth(window.width() / 2);
    pictureStrip_->setFixedHeight(window.height() * 18 / 100);
    titleBar_->fitWidth(window.width());
}

void ProductPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A widget gets a show event each time it is shown again, but the start-up work must run once.
    // The flag is set before the timer, so a second show cannot queue it twice.
    if (firstFrameDone_)
        return;
    firstFrameDone_ = true;
    // The zero timer lets the event loop turn first, so the page can appear before the work
    // begins. With the page as its context, it does not fire once the page is gone.
    QTimer::singleShot(0, this, [this] { spawn(afterFirstFrame()); });
}

QCoro::Task<> ProductPage::afterFirstFrame() {
    // The page can be destroyed during any wait below, so the guarded pointer is tested after a
    // wait before a member is used again.
    QPointer<ProductPage> self(this);
    tour_->startOnFirstVisit();
    // Not awaited: the check for updates runs beside the rest and does not hold up the drafts.
    spawn(services_.checkForUpdates());
    // The drafts come before the session and the CRM check, so the user's products do not wait for
    // those.
    co_await keepDrafts();
    if (!self)
        co_return;
    co_await session_->load();
    if (!self)
        co_return;
    if (crm_)
        co_await crm_->checkStoredCredentials();
    if (self)
        qCInfo(logMain) << "Workspace ready: user and CRM connection checked";
}

// The products of this user of this company come back from the last visit; from then
// on every change is kept.
QCoro::Task<> ProductPage::keepDrafts() {
    if (!services_.draftsFolder || !editor_)
        co_return;
    QPointer<ProductPage> self(this);
    // Held in a local variable until the page is known to be there still; only then does it move
    // into drafts_.
    std::unique_ptr<ProductDrafts> drafts =
        co_await ProductDrafts::forAccount(services_.client, *services_.draftsFolder, products_);
    if (!self || !drafts)
        co_return;
    drafts_ = std::move(drafts);
    const int restored = co_await drafts_->restore();
    // The notice shows only when something came back; a first visit restores 0 and stays silent.
    if (self && restored > 0)
        WidgetScreenContext(*this).showNotice(
            AppLocalizations::of(this).translate(QStringLiteral("drafts_restored")),
            ScreenContext::Kind::info);
    if (!self)
        co_return;
    // What was saved from this computer before, beside the drafts: a save to the
    // service, which cannot look its products up, asks before it sends one again.
    const std::shared_ptr<ProductViewModel> products = products_;
    std::shared_ptr<SavedProducts> saved =
        co_await SavedProducts::forAccount(services_.client, *services_.draftsFolder);
    // Goes through the local shared pointer, since the page may have gone during the wait. The
    // pointer keeps the model alive until this call is done.
    products->setSavedProducts(std::move(saved));
}
