#pragma once

#include "core/crm/odoo_version.h"
#include "extract/json.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class AutoUpdateService;
class BackendApiClient;
class ClipboardViewModel;
class LocaleProvider;
class PictureDownloader;
class ProductRepository;
class ProductViewModel;
class QWidget;
class ThemeProvider;
class TutorialService;
class UrlLauncher;

// The company's Odoo as its sign-in uses it (the connection details first).
struct OdooConnectionServices {
    // The server's version, once per sign-in.
    std::function<QCoro::Task<OdooServerVersion>(Json)> detectServer;
    // With the login (servers before 19), the API key and the version detected.
    std::function<QCoro::Task<>(Json, QString, QString, OdooServerVersion)> signIn;
    // Credentials of an earlier version (the Odoo password) go; true when there were.
    std::function<QCoro::Task<bool>()> forgetOldPassword;
    // Whether a key is stored (the check forgets one that Odoo refuses).
    std::function<QCoro::Task<bool>()> hasStoredKey;
    // Odoo refused the key: it is forgotten.
    std::function<QCoro::Task<>()> forgetKey;
    // The user's leave to reach the local-network address over plain http.
    std::function<QCoro::Task<bool>(Json)> isPlainHttpAllowed;
    std::function<QCoro::Task<>(Json)> allowPlainHttp;
};

// The company's own CRM as the workspace's connection panel uses it; each success
// makes the connection that saves go through from then on.
struct CrmConnectionServices {
    // The stored credentials' check (with the connection details, when known).
    std::function<QCoro::Task<bool>(std::optional<Json>)> checkStoredCredentials;
    OdooConnectionServices odoo;
    std::function<QCoro::Task<>(Json)> connectShopify;
    // The store's own app: the store, its client ID and its secret (or a legacy token).
    std::function<QCoro::Task<>(Json, QString, QString, QString)> connectShopifyOwnApp;
    // The store refused its token: it is forgotten.
    std::function<QCoro::Task<>()> forgetShopifyToken;
    // Where saves go now.
    std::function<std::shared_ptr<ProductRepository>()> activeRepository;
};

// Everything the workspace and its panels use, filled from the application's
// registry by `workspaceServices`; tests fill it the same way. The services outlive
// the workspace.
struct WorkspaceServices {
    BackendApiClient& client;
    ClipboardViewModel& clipboard;
    PictureDownloader& pictures;
    LocaleProvider& locales;
    ThemeProvider& themes;
    TutorialService& tutorials;
    AutoUpdateService& updates;
    UrlLauncher* launcher = nullptr; // none: addresses are not opened
    QUrl website;
    QString version;
    // Where unsaved products are kept; none: they are not kept.
    std::optional<QString> draftsFolder;
    CrmConnectionServices crm;
    // A product model of the company's fields for one visit.
    std::function<std::unique_ptr<ProductViewModel>(const Json&)> makeProducts;
    // Asks the service for the latest release; the update service keeps the answer.
    std::function<QCoro::Task<>()> checkForUpdates;
    // What a session leaves in the program goes (signed out, or lost).
    std::function<void()> forgetSession;
    // The data-processing choices, over the screen.
    std::function<QCoro::Task<>(QWidget*)> consentSettings;
};

class ServiceLocator;

// The workspace's services from the registry: the one place the workspace meets it.
WorkspaceServices workspaceServices(ServiceLocator& locator);
