#pragma once

#include "extract/json.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class ActionButtons;
class ClipboardImageItems;
class ClipboardSection;
class ClipboardViewModel;
class CoachMarkOverlay;
class CrmLoginForm;
class Navigator;
class PictureDownloader;
class ProductDrafts;
class ProductForm;
class ProductList;
class SessionViewModel;
class ProductViewModel;
class QLabel;
class QPushButton;
class ServiceLocator;
class TitleBar;

// The workspace: the clipboard section and the product list beside the product
// form (half the window), the clipboard's pictures along the bottom, the title bar
// on top. It owns the product model of its visit; the clipboard model lives as long
// as the application.
class ProductPage : public QWidget {
    Q_OBJECT

public:
    // How long the workspace shows before the tour starts by itself on a first visit.
    static constexpr int tourDelayMilliseconds = 800;

    ProductPage(ServiceLocator& locator, Navigator& navigator,
                const std::optional<Json>& fieldSchema,
                const std::optional<Json>& crmConnectionInfo, QWidget* parent = nullptr);
    ~ProductPage() override;

    ProductViewModel& productModel() { return *products_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildFormBox();
    QWidget* buildProductArea();
    QWidget* buildNoSchemaNotice();
    void showCrmLoginForm(const std::optional<QString>& error);
    void crmConnected();
    void checkStoreCredentials();
    void refreshNoSchemaNotice();
    QString crmType() const;

    QCoro::Task<> afterFirstFrame();
    QCoro::Task<> keepDrafts();
    QCoro::Task<> checkCrmCredentials();
    QCoro::Task<> signInToCrm(std::function<QCoro::Task<>()> signIn);
    QCoro::Task<> storeCredentialsExpired();
    QCoro::Task<> fetch(QString url);
    QCoro::Task<> fetchAll();
    QCoro::Task<> save(bool all);
    QCoro::Task<> clearAll();
    QCoro::Task<> logout();
    QCoro::Task<> handleSessionExpired();
    void checkForAuthError();
    void addProduct();
    void openSettings();
    void openHelp();
    void checkAndShowTutorial();
    void showTutorial();

    ServiceLocator& locator_;
    Navigator& navigator_;
    std::optional<Json> fieldSchema_;
    std::optional<Json> crmConnectionInfo_;
    // Shared with saves still running when the page closes: they finish on the model.
    std::shared_ptr<ProductViewModel> products_;
    // Goes before the model: its last write reads the products.
    std::unique_ptr<ProductDrafts> drafts_;
    SessionViewModel* session_;
    ClipboardViewModel& clipboard_;
    PictureDownloader& pictures_;
    TitleBar* titleBar_;
    ClipboardSection* clipboardSection_;
    ProductList* productList_;
    QWidget* formBox_;
    QWidget* productArea_ = nullptr;
    ProductForm* form_ = nullptr;
    CrmLoginForm* crmForm_ = nullptr;
    bool isCrmAuthenticated_ = false;
    QLabel* noSchemaText_ = nullptr;
    QPushButton* configureCrm_ = nullptr;
    ActionButtons* actions_ = nullptr;
    ClipboardImageItems* pictureStrip_;
    bool firstFrameDone_ = false;
    bool handlingSessionExpiry_ = false;
    // The guided tour while it runs; it lies over the whole window, not in the page.
    QPointer<CoachMarkOverlay> tour_;
};
