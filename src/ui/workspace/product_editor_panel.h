#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

#include <memory>
#include <vector>

class ActionButtons;
class ClipboardViewModel;
class PictureDownloader;
class ProductForm;
class ProductViewModel;

// The current product's form with the save and clear buttons under it; it runs the
// saves, Clear All (asked first, then offered to undo) and the fetches that fill the
// form. A save, Clear All and a fetch first hand the editor's typed text to its product.
class ProductEditorPanel : public QWidget {
    Q_OBJECT

public:
    ProductEditorPanel(std::shared_ptr<ProductViewModel> products, ClipboardViewModel& clipboard,
                       PictureDownloader& pictures, QString crmType, QWidget* parent = nullptr);

    // Whether another product may be added: the current one's typed text is handed over
    // and its required fields are filled (the form marks those that are not).
    bool readyForAnother();
    // The form, then the row of its buttons: the keyboard's way through the panel.
    std::vector<QWidget*> readingRegions() const;
    void commitPendingEdit();

    QCoro::Task<> save(bool all);
    QCoro::Task<> clearAll();
    // A copied page's address: its product fills the form.
    QCoro::Task<> fetch(QString url);
    // Every page address waiting in the clipboard, one product each: those not fetched in
    // this session, or every one.
    QCoro::Task<> fetchAll(bool includeFetched);

Q_SIGNALS:
    // The credentials to save with are gone: the session has ended.
    void sessionEnded();
    // The page the current product was fetched from, to open in the browser.
    void openPageRequested(const QString& address);

private:
    std::shared_ptr<ProductViewModel> products_;
    ClipboardViewModel& clipboard_;
    PictureDownloader& pictures_;
    QString crmType_;
    ProductForm* form_;
    ActionButtons* actions_;
};
