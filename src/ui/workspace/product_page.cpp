#include "product_page.h"

#include "action_buttons.h"
#include "core/api/backend_api_client.h"
#include "core/async/spawn.h"
#include "core/auth/session_view_model.h"
#include "core/clipboard/batch_fetch.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/clipboard/product_fetch.h"
#include "core/crm/workspace_crm_type.h"
#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "core/l10n/locale_provider.h"
#include "core/logging/log.h"
#include "core/net/picture_download.h"
#include "core/net/web_address.h"
#include "core/ports/app_info.h"
#include "core/ports/url_launcher.h"
#include "core/products/draft_store.h"
#include "core/products/product_drafts.h"
#include "core/products/product_view_model.h"
#include "core/registry/crm_registration.h"
#include "core/registry/crm_sign_in.h"
#include "core/registry/service_locator.h"
#include "core/registry/session_end.h"
#include "core/settings/app_settings.h"
#include "core/theme/theme_provider.h"
#include "core/tutorial/tutorial_service.h"
#include "core/update/auto_update_service.h"
#include "crm_login_form.h"
#include "product_form.h"
#include "product_list.h"
#include "title_bar.h"
#include "ui/auth/consent_flow.h"
#include "ui/clipboard/clipboard_image_items.h"
#include "ui/clipboard/clipboard_section.h"
#include "ui/clipboard/fetch_all_dialog.h"
#include "ui/kit/confirm_dialog.h"
#include "ui/kit/icons.h"
#include "ui/kit/plain_text.h"
#include "ui/kit/theme_colours.h"
#include "ui/kit/widget_screen_context.h"
#include "ui/settings/settings_dialog.h"
#include "ui/settings/theme_picker.h"
#include "ui/shell/navigator.h"
#include "ui/shell/routes.h"
#include "ui/support/feedback_dialog.h"
#include "ui/support/help_page.h"
#include "ui/support/support_screens.h"
#include "ui/tutorial/coach_mark_overlay.h"
#include "ui/tutorial/tutorial_targets.h"
#include "update_banner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A save keeps the model it saves from, so that it ends well when the page has
// closed meanwhile; the context then sees that the screen is gone.
QCoro::Task<> saveOn(std::shared_ptr<ProductViewModel> products,
                     std::shared_ptr<WidgetScreenContext> context, bool all) {
    if (all)
        co_await products->saveProducts(*context);
    else
        co_await products->saveProduct(*context);
}

// Asks the service for the latest release; the banner follows the update service.
QCoro::Task<> checkForUpdates(ServiceLocator& locator) {
    BackendApiClient& client = locator.get<BackendApiClient>();
    const QString platform = locator.get<AppInfo>().platformName();
    const AutoUpdateService::FetchLatest latest = [&client, platform] {
        return client.getLatestVersion(platform);
    };
    co_await locator.get<AutoUpdateService>().checkForUpdates(latest);
}

// The sign-out warning's question, or nothing when there is no work to lose.
std::optional<Confirmation> logoutWarning(bool filled, std::size_t products,
                                          const AppLocalizations& texts, const QColor& colour) {
    if (products == 0 || (products == 1 && !filled))
        return std::nullopt;
    Confirmation question{QStringLiteral("warning"),
                          colour,
                          {},
                          {},
                          texts.cancel(),
                          texts.translate(QStringLiteral("log_out_anyway"))};
    if (products == 1) {
        question.title = texts.translate(QStringLiteral("unsaved_work_title"));
        question.message = texts.translate(QStringLiteral("unsaved_work_message"));
    } else {
        question.title = texts.translate(QStringLiteral("unsaved_products_title"));
        question.message =
            texts.translatePlural(QStringLiteral("unsaved_products_message"), int(products));
    }
    return question;
}

} // namespace

ProductPage::ProductPage(ServiceLocator& locator, Navigator& navigator,
                         const std::optional<Json>& fieldSchema,
                         const std::optional<Json>& crmConnectionInfo, QWidget* parent)
    : QWidget(parent)
    , locator_(locator)
    , navigator_(navigator)
    , fieldSchema_(fieldSchema)
    , crmConnectionInfo_(crmConnectionInfo)
    , products_(createProductViewModel(locator, fieldSchema.value_or(Json::object())))
    , session_(new SessionViewModel(locator.get<BackendApiClient>(), this))
    , clipboard_(locator.get<ClipboardViewModel>())
    , pictures_(locator.get<PictureDownloader>()) {
    setObjectName(QStringLiteral("productPage"));
    // The parts are made inside the page, in their order on screen and for the keyboard:
    // a widget that joins its parent later is styled again with all it holds, which for
    // a form of many fields takes long.
    titleBar_ = new TitleBar(locator.get<LocaleProvider>(), *session_, this);
    auto* banner =
        locator.isRegistered<UrlLauncher>()
            ? new UpdateBanner(locator.get<AutoUpdateService>(), locator.get<UrlLauncher>(), this)
            : nullptr;
    clipboardSection_ = new ClipboardSection(clipboard_, this);
    productList_ = new ProductList(*products_, this);
    formBox_ = buildFormBox();
    pictureStrip_ = new ClipboardImageItems(clipboard_, this);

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
    if (banner)
        column->addWidget(banner);
    column->addLayout(mainRow, 1);
    column->addWidget(pictureStrip_);

    connect(titleBar_, &TitleBar::logoutRequested, this, [this] { spawn(logout()); });
    connect(titleBar_, &TitleBar::settingsRequested, this, &ProductPage::openSettings);
    connect(titleBar_, &TitleBar::helpRequested, this, &ProductPage::openHelp);
    connect(titleBar_, &TitleBar::tutorialRequested, this, &ProductPage::showTutorial);
    connect(titleBar_, &TitleBar::feedbackRequested, this,
            [this] { (new FeedbackDialog(this, locator_.get<BackendApiClient>()))->open(); });
    connect(clipboardSection_, &ClipboardSection::fetchRequested, this,
            [this](int, const QString& url) { spawn(fetch(url)); });
    connect(clipboardSection_, &ClipboardSection::fetchAllRequested, this,
            [this] { spawn(fetchAll()); });
    connect(productList_, &ProductList::addRequested, this, &ProductPage::addProduct);
    connect(products_.get(), &ProductViewModel::changed, this, &ProductPage::checkForAuthError);
    connect(products_.get(), &ProductViewModel::changed, this, &ProductPage::checkStoreCredentials);
}

ProductPage::~ProductPage() {
    delete tour_;
}

// The product form; before it, while the company's own CRM is not connected, the
// CRM's sign-in form in its place.
QWidget* ProductPage::buildFormBox() {
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("formBox"));
    formBox_ = box;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!fieldSchema_ || fieldSchema_->empty()) {
        layout->addWidget(buildNoSchemaNotice());
        return box;
    }
    layout->addWidget(buildProductArea());
    if (crmConnectionInfo_)
        showCrmLoginForm(std::nullopt);
    return box;
}

QWidget* ProductPage::buildProductArea() {
    productArea_ = new QWidget(formBox_);
    auto* layout = new QVBoxLayout(productArea_);
    layout->setContentsMargins(0, 0, 0, 0);
    form_ = new ProductForm(*products_, clipboard_, productArea_);
    actions_ = new ActionButtons(productArea_);
    layout->addWidget(form_, 1);
    layout->addWidget(actions_);
    connect(actions_, &ActionButtons::clipRequested, this, [this] { spawn(save(false)); });
    connect(actions_, &ActionButtons::clipAllRequested, this, [this] { spawn(save(true)); });
    connect(actions_, &ActionButtons::clearAllRequested, this, [this] { spawn(clearAll()); });
    return productArea_;
}

void ProductPage::showCrmLoginForm(const std::optional<QString>& error) {
    isCrmAuthenticated_ = false;
    if (!crmForm_) {
        crmForm_ = new CrmLoginForm(*crmConnectionInfo_);
        formBox_->layout()->addWidget(crmForm_);
        connect(crmForm_, &CrmLoginForm::odooSignInRequested, this,
                [this](const QString& username, const QString& password) {
                    spawn(signInToCrm([this, username, password] {
                        return crm_sign_in::signInToOdoo(locator_, *crmConnectionInfo_, username,
                                                         password);
                    }));
                });
        connect(crmForm_, &CrmLoginForm::shopifyConnectRequested, this, [this] {
            spawn(signInToCrm(
                [this] { return crm_sign_in::connectShopify(locator_, *crmConnectionInfo_); }));
        });
        connect(crmForm_, &CrmLoginForm::addressOpenRequested, this,
                [this](const QString& address) {
                    if (locator_.isRegistered<UrlLauncher>())
                        openWebAddress(locator_.get<UrlLauncher>(), address);
                });
    }
    crmForm_->setError(error);
    productArea_->hide();
    crmForm_->show();
}

// Saves go through the connection made now; the product form takes the sign-in's place.
void ProductPage::crmConnected() {
    isCrmAuthenticated_ = true;
    products_->setRepository(getActiveRepository(locator_));
    if (crmForm_) {
        crmForm_->hide();
        crmForm_->deleteLater();
        crmForm_ = nullptr;
    }
    if (productArea_)
        productArea_->show();
}

QWidget* ProductPage::buildNoSchemaNotice() {
    auto* notice = new QWidget;
    notice->setObjectName(QStringLiteral("noSchemaNotice"));
    auto* layout = new QVBoxLayout(notice);
    layout->addStretch();
    auto* icon = plainLabel();
    icon->setPixmap(
        icons::pixmap(QStringLiteral("cloud_off"), palette().color(QPalette::PlaceholderText), 64));
    icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon);
    noSchemaText_ = plainLabel();
    noSchemaText_->setObjectName(QStringLiteral("noSchemaText"));
    noSchemaText_->setWordWrap(true);
    noSchemaText_->setAlignment(Qt::AlignCenter);
    layout->addWidget(noSchemaText_);
    configureCrm_ = new QPushButton;
    configureCrm_->setObjectName(QStringLiteral("configureCrmButton"));
    configureCrm_->setFlat(true);
    connect(configureCrm_, &QPushButton::clicked, this, [this] {
        QUrl dashboard = locator_.isRegistered<AppSettings>()
                             ? locator_.get<AppSettings>().websiteUrl
                             : QUrl(AppSettings::defaultAddress);
        dashboard.setPath(QStringLiteral("/dashboard/crm"));
        if (locator_.isRegistered<UrlLauncher>())
            openWebAddress(locator_.get<UrlLauncher>(), dashboard.toString());
    });
    layout->addWidget(configureCrm_, 0, Qt::AlignCenter);
    layout->addStretch();
    connect(session_, &SessionViewModel::changed, this, &ProductPage::refreshNoSchemaNotice);
    refreshNoSchemaNotice();
    return notice;
}

// An administrator may set the CRM up on the web dashboard; anybody else is told to ask.
void ProductPage::refreshNoSchemaNotice() {
    const AppLocalizations texts = AppLocalizations::of(this);
    const bool admin = session_->isAdmin();
    noSchemaText_->setText(
        texts.translate(admin ? QStringLiteral("no_crm_admin") : QStringLiteral("no_crm_user")));
    configureCrm_->setText(texts.translate(QStringLiteral("configure_crm")));
    configureCrm_->setIcon(
        icons::icon(QStringLiteral("open_in_new"), palette().color(QPalette::Link), 18));
    configureCrm_->setVisible(admin);
}

QString ProductPage::crmType() const {
    return workspaceCrmType(crmConnectionInfo_, products_->fieldSchema());
}

void ProductPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize window = this->window()->size();
    formBox_->setFixedWidth(window.width() / 2);
    pictureStrip_->setFixedHeight(window.height() * 18 / 100);
    titleBar_->fitWidth(window.width());
}

void ProductPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (firstFrameDone_)
        return;
    firstFrameDone_ = true;
    QTimer::singleShot(0, this, [this] { spawn(afterFirstFrame()); });
}

QCoro::Task<> ProductPage::afterFirstFrame() {
    QPointer<ProductPage> self(this);
    checkAndShowTutorial();
    spawn(checkForUpdates(locator_));
    co_await keepDrafts();
    if (!self)
        co_return;
    co_await session_->load();
    if (!self)
        co_return;
    co_await checkCrmCredentials();
    if (self)
        qCInfo(logMain) << "Workspace ready: user and CRM connection checked";
}

// The products of this user of this company come back from the last visit; from then
// on every change is kept. Without the account's ids nothing is kept (a log line says
// so): another user's drafts must never show.
QCoro::Task<> ProductPage::keepDrafts() {
    if (!locator_.isRegistered<DraftsFolder>() || !fieldSchema_ || fieldSchema_->empty())
        co_return;
    QPointer<ProductPage> self(this);
    const QString folder = locator_.get<DraftsFolder>().path;
    std::pair<QString, QString> account;
    try {
        account = co_await locator_.get<BackendApiClient>().currentAccount();
    } catch (...) {
        qCWarning(logMain).noquote() << "Unsaved products are not kept on this visit:"
                                     << errorText(std::current_exception());
        co_return;
    }
    if (!self)
        co_return;
    drafts_ = std::make_unique<ProductDrafts>(
        products_, std::make_shared<DraftStore>(folder, account.first, account.second));
    const int restored = co_await drafts_->restore();
    if (self && restored > 0)
        WidgetScreenContext(*this).showNotice(
            AppLocalizations::of(this).translate(QStringLiteral("drafts_restored")),
            palette().color(QPalette::Highlight).rgba(), ScreenContext::Icon::info);
}

QCoro::Task<> ProductPage::checkCrmCredentials() {
    QPointer<ProductPage> self(this);
    if (crmForm_)
        crmForm_->setBusy(true);
    bool valid = false;
    try {
        valid = co_await crm_sign_in::checkStoredCredentials(locator_, crmConnectionInfo_);
    } catch (...) {
        qCWarning(logMain).noquote() << "The check of the stored CRM credentials failed:"
                                     << errorText(std::current_exception());
    }
    if (!self)
        co_return;
    if (valid)
        crmConnected();
    else if (crmForm_)
        crmForm_->setBusy(false);
}

// Runs a sign-in of the form; its failure shows in the form, its success brings
// the product form.
QCoro::Task<> ProductPage::signInToCrm(std::function<QCoro::Task<>()> signIn) {
    QPointer<ProductPage> self(this);
    crmForm_->setBusy(true);
    crmForm_->setError(std::nullopt);
    std::optional<QString> failure;
    try {
        co_await signIn();
    } catch (...) {
        failure = crm_sign_in::failureMessage(std::current_exception());
    }
    if (!self || !crmForm_)
        co_return;
    crmForm_->setBusy(false);
    if (failure)
        crmForm_->setError(failure);
    else
        crmConnected();
}

// The store refused its token (it lasts about a day): it is forgotten and the store
// is connected again; the products being edited stay.
void ProductPage::checkStoreCredentials() {
    if (!products_->hasExpiredCrmCredentials())
        return;
    products_->clearExpiredCrmCredentials();
    spawn(storeCredentialsExpired());
}

QCoro::Task<> ProductPage::storeCredentialsExpired() {
    QPointer<ProductPage> self(this);
    co_await crm_sign_in::forgetShopifyToken(locator_);
    if (!self)
        co_return;
    const AppLocalizations texts = AppLocalizations::of(this);
    const QString message = texts.translate(QStringLiteral("store_sign_in_expired"));
    if (crmConnectionInfo_ && productArea_)
        showCrmLoginForm(message);
    else
        WidgetScreenContext(*this).showPopup(texts.translate(QStringLiteral("error")), message,
                                             ScreenContext::Icon::error, errorColour(*this).rgba());
}

void ProductPage::checkForAuthError() {
    if (!products_->hasAuthError())
        return;
    products_->clearAuthError(); // the same error is handled once
    spawn(handleSessionExpired());
}

void ProductPage::addProduct() {
    if (form_) {
        form_->commitPendingEdit();
        if (!form_->validate())
            return;
    }
    products_->addProduct();
}

QCoro::Task<> ProductPage::fetch(QString url) {
    if (form_)
        form_->commitPendingEdit();
    WidgetScreenContext context(*this);
    const std::shared_ptr<ProductViewModel> products = products_;
    const std::optional<Json> connection = Json{{"crmType", crmType().toStdString()}};
    co_await handleFetchProductFromUrl(context, clipboard_, *products, pictures_, connection, url);
}

// The dialog and the screen context live in this frame: the dialog goes when the run
// ends, and with the window when the program quits first.
QCoro::Task<> ProductPage::fetchAll() {
    if (form_)
        form_->commitPendingEdit();
    const QStringList urls = pendingPageAddresses(clipboard_.clipboardItems());
    if (urls.isEmpty())
        co_return;
    WidgetScreenContext context(*this);
    FetchAllDialog progress(this);
    const std::shared_ptr<ProductViewModel> products = products_;
    co_await fetchAllPages(context, progress, clipboard_, *products, pictures_, crmType(), urls);
}

QCoro::Task<> ProductPage::save(bool all) {
    QPointer<ProductPage> self(this);
    form_->commitPendingEdit();
    if (!form_->validate()) {
        WidgetScreenContext(*this).showNotice(AppLocalizations::of(this).translate(QStringLiteral(
                                                  "validation_required_fields_missing")),
                                              errorColour(*this).rgba(),
                                              WidgetScreenContext::Icon::warning);
        co_return;
    }
    const std::shared_ptr<ProductViewModel> products = products_;
    std::optional<std::pair<QString, QString>> credentials;
    bool readable = true;
    try {
        credentials = co_await products->getApiKeyAndUid();
    } catch (...) {
        qCWarning(logMain).noquote() << "The credentials to save with cannot be read:"
                                     << errorText(std::current_exception());
        readable = false;
    }
    if (!self)
        co_return;
    if (!readable) {
        // Still signed in: the keychain may be unlocked and the save tried again.
        WidgetScreenContext(*this).showPopup(
            AppLocalizations::of(this).translate(QStringLiteral("error")),
            AppLocalizations::of(this).translate(QStringLiteral("keychain_unavailable")),
            ScreenContext::Icon::error, errorColour(*this).rgba());
        co_return;
    }
    if (!credentials) {
        co_await handleSessionExpired();
        co_return;
    }
    // One save at a time: a second would send the same product again.
    auto context = std::make_shared<WidgetScreenContext>(*this);
    actions_->setBusy(true);
    co_await saveOn(products, context, all);
    if (self)
        actions_->setBusy(false);
}

QCoro::Task<> ProductPage::clearAll() {
    QPointer<ProductPage> self(this);
    const AppLocalizations texts = AppLocalizations::of(this);
    const Confirmation question{QStringLiteral("warning"),
                                errorColour(*this),
                                texts.translate(QStringLiteral("confirm_action")),
                                texts.translate(QStringLiteral("confirm_clear_all")),
                                texts.translate(QStringLiteral("cancel")),
                                texts.translate(QStringLiteral("clear_all"))};
    const bool confirmed = co_await askConfirmation(this, question);
    if (self && confirmed)
        products_->clearAll();
}

QCoro::Task<> ProductPage::logout() {
    QPointer<ProductPage> self(this);
    if (form_)
        form_->commitPendingEdit();
    if (const auto warning =
            logoutWarning(products_->hasAnyFilledData(), products_->products().size(),
                          AppLocalizations::of(this), errorColour(*this))) {
        const bool confirmed = co_await askConfirmation(this, *warning);
        if (!self || !confirmed)
            co_return;
    }
    // Signing out gives up the products on purpose: they do not come back.
    if (drafts_)
        drafts_->discard();
    WidgetScreenContext context(*this);
    context.showProgress(QString());
    const std::shared_ptr<ProductViewModel> products = products_;
    ServiceLocator& locator = locator_;
    try {
        co_await products->logout();
    } catch (...) {
        // Signing out goes on whatever the destination answered.
        qCWarning(logMain).noquote()
            << "The destination's sign-out failed:" << errorText(std::current_exception());
    }
    forgetSession(locator);
    // It lies over the window: it goes also when the page went first.
    context.closeProgress();
    if (!self)
        co_return;
    navigator_.replaceAll(routes::login);
}

QCoro::Task<> ProductPage::handleSessionExpired() {
    if (handlingSessionExpiry_)
        co_return;
    handlingSessionExpiry_ = true;
    QPointer<ProductPage> self(this);
    ServiceLocator& locator = locator_;
    BackendApiClient& client = locator.get<BackendApiClient>();
    try {
        co_await client.clearTokens();
    } catch (...) {
        // The session is over either way.
        qCWarning(logMain).noquote() << "The ended session's tokens could not be removed:"
                                     << errorText(std::current_exception());
    }
    forgetSession(locator);
    if (!self)
        co_return;
    const AppLocalizations texts = AppLocalizations::of(this);
    const Confirmation notice{QStringLiteral("info"),
                              palette().color(QPalette::Highlight),
                              texts.translate(QStringLiteral("session_expired")),
                              texts.translate(QStringLiteral("session_expired_message")),
                              QString(),
                              texts.translate(QStringLiteral("ok"))};
    co_await askConfirmation(this, notice);
    if (!self)
        co_return;
    navigator_.replaceAll(routes::login);
}

// The help page over the workspace; back leads here again. An administrator finds
// the company's support tickets there.
void ProductPage::openHelp() {
    Navigator* navigator = &navigator_;
    BackendApiClient* client = &locator_.get<BackendApiClient>();
    auto* help =
        new HelpPage(session_->isAdmin(),
                     {[navigator, client] { support_screens::openTickets(*navigator, *client); },
                      [this, client] { support_screens::createTicket(this, *client); }});
    connect(help, &HelpPage::backRequested, help, [navigator] { navigator->pop(); });
    navigator_.push(routes::help, help);
}

// On a first visit the tour starts by itself a moment after the workspace shows,
// when it still shows then; the timer goes with the page.
void ProductPage::checkAndShowTutorial() {
    if (locator_.get<TutorialService>().isTutorialCompleted())
        return;
    QTimer::singleShot(tourDelayMilliseconds, this, [this] {
        if (isVisible())
            showTutorial();
    });
}

// The tour over the window, from the elements on screen now; finished or skipped, it
// counts as completed. One tour at a time.
void ProductPage::showTutorial() {
    if (tour_)
        return;
    QWidget& window = *this->window();
    tour_ = new CoachMarkOverlay(window, TutorialTargets(*this).buildTargets(window));
    TutorialService& tutorials = locator_.get<TutorialService>();
    const auto completed = [this, &tutorials] {
        tour_ = nullptr; // it is on its way out: another may start
        tutorials.markTutorialCompleted();
    };
    connect(tour_, &CoachMarkOverlay::finished, this, completed);
    connect(tour_, &CoachMarkOverlay::skipped, this, completed);
    tour_->start();
}

void ProductPage::openSettings() {
    ThemeProvider& themes = locator_.get<ThemeProvider>();
    const QString version = locator_.get<AppInfo>().version();
    // The dialog lies over the window and may outlive the page (an ended session
    // replaces it): its actions reach the page only while it stands.
    const QPointer<ProductPage> self(this);
    ServiceLocator& locator = locator_;
    auto* dialog = new SettingsDialog(this, themes, version,
                                      {[self, &themes] {
                                           if (self)
                                               (new ThemePicker(self, themes))->open();
                                       },
                                       [self, &locator] {
                                           if (self)
                                               spawn(showConsentSettings(self, locator));
                                       },
                                       [self, version] {
                                           if (self)
                                               showAboutBox(self, version);
                                       }});
    dialog->open();
}
