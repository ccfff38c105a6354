#pragma once

#include "extract/json.h"
#include "workspace_services.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <memory>
#include <optional>

class ClipboardImageItems;
class ClipboardSection;
class CrmConnectionPanel;
class Navigator;
class ProductDrafts;
class ProductEditorPanel;
class ProductList;
class ProductViewModel;
class SessionActions;
class SessionViewModel;
class StatusLine;
class TitleBar;
class WorkspaceTour;

// The workspace: lays out its panels and connects what they report. The clipboard
// section and the product list beside the product editor (half the window), the
// clipboard's pictures along the bottom, the title bar on top; until the company's
// CRM is connected its sign-in stands in the editor's place. It owns the product
// model of its visit; the services outlive it.
class ProductPage : public QWidget {
    Q_OBJECT

public:
    ProductPage(WorkspaceServices services, Navigator& navigator,
                const std::optional<Json>& fieldSchema,
                const std::optional<Json>& crmConnectionInfo, QWidget* parent = nullptr);
    ~ProductPage() override;

    ProductViewModel& productModel() { return *products_; }

protected:
    // Tab goes through the panels in reading order, the action buttons after the form.
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildFormBox(const std::optional<Json>& fieldSchema,
                          const std::optional<Json>& crmConnectionInfo);
    void connectPanels();
    QCoro::Task<> afterFirstFrame();
    QCoro::Task<> keepDrafts();

    const WorkspaceServices services_;
    // Shared with saves still running when the page closes: they finish on the model.
    std::shared_ptr<ProductViewModel> products_;
    // Goes before the model: its last write reads the products.
    std::unique_ptr<ProductDrafts> drafts_;
    SessionViewModel* session_;
    SessionActions* sessionActions_;
    WorkspaceTour* tour_;
    TitleBar* titleBar_;
    QWidget* banner_ = nullptr; // the update banner, when addresses can be opened
    ClipboardSection* clipboardSection_;
    ProductList* productList_;
    QWidget* formBox_;
    ProductEditorPanel* editor_ = nullptr; // none without the company's fields
    CrmConnectionPanel* crm_ = nullptr;
    ClipboardImageItems* pictureStrip_;
    StatusLine* statusLine_;
    bool signedInByUser_ = false; // the connection that follows is the user's sign-in
    bool firstFrameDone_ = false;
};
