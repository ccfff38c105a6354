#pragma once

#include "core/products/product.h"
#include "extract/json.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class BackendApiClient;
class ErrorReportingService;
class ProductRepository;
class SavedProducts;
class ScreenContext;
class SecureStorageService;

// The clipboard entries a save used up, and the page addresses its products came from
// (the clipboard's view model).
class UsedClipboardItems {
public:
    virtual ~UsedClipboardItems() = default;
    virtual void removeUsedItems() = 0;
    // A product fetched from the page at `url` was saved to `destination` ("service",
    // "odoo", "shopify").
    virtual void pageSaved(const QString& url, const QString& destination) = 0;
};

// The products being edited in the workspace and the one shown in the form. Always
// holds at least one product.
class ProductViewModel : public QObject {
    Q_OBJECT

public:
    // How a product's save ended.
    enum class SaveOutcome {
        saved,   // it left the list
        skipped, // a duplicate the user chose not to send
        failed,  // the destination refused it; the failure was shown
        sessionEnded,
        crmRefused, // the CRM refused its own credentials (a store's token, an Odoo API key)
    };
    Q_ENUM(SaveOutcome)

    ProductViewModel(BackendApiClient& apiClient, Json fieldSchema,
                     std::shared_ptr<ProductRepository> repository,
                     SecureStorageService& storageService, QObject* parent = nullptr);

    // Where used clipboard entries go after a save, and where failed saves are reported.
    void setClipboard(UsedClipboardItems* clipboard) { clipboard_ = clipboard; }
    void setErrorReporting(std::shared_ptr<ErrorReportingService> reporting) {
        reporting_ = std::move(reporting);
    }
    // Where saves are noted, and looked up before a save to a destination that cannot
    // look its products up itself.
    void setSavedProducts(std::shared_ptr<SavedProducts> saved) { saved_ = std::move(saved); }

    const Json& fieldSchema() const { return fieldSchema_; }
    const std::vector<Product>& products() const { return products_; }
    int currentProductIndex() const { return currentProductIndex_; }
    const Product& currentProduct() const { return products_[size_t(currentProductIndex_)]; }
    ProductRepository& repository() { return *repository_; }
    // Saves from now on go to this destination (a CRM connection made meanwhile).
    void setRepository(std::shared_ptr<ProductRepository> repository) {
        repository_ = std::move(repository);
    }
    bool hasAuthError() const { return hasAuthError_; }
    // The destination refused credentials of its own; the products stay.
    bool hasExpiredCrmCredentials() const { return hasExpiredCrmCredentials_; }

    void addProduct();
    // Puts products kept from an earlier visit first, each with an id of its own; a
    // blank product gives way to them.
    void restoreProducts(std::vector<Product> products, int current);
    // The user removes a product; undoRemoval brings it back.
    void removeProduct(int index);
    void setCurrentProductIndex(int index);
    // Sets a field of the schema; the purchase unit follows the sales unit until set.
    void updateField(int index, const QString& key, const Json& value);
    // Sets a value of the current product, schema or not (pictures loaded later).
    void updateProduct(const QString& key, const Json& value);
    // The values a fetch found for the current product's fields, by field key.
    void setFoundValues(std::map<QString, std::vector<FoundValue>> found);
    void addAttribute(int index, const QString& name, const QStringList& values);
    // A product without attributes takes the page's options as its attributes and keeps
    // what the page stated of each variant; one with attributes keeps them as they are.
    void fillAttributesFromVariants(int index, const ProductOptions& options,
                                    const std::vector<ProductVariant>& variants);
    void removeAttributeByName(int index, const QString& name);
    // The page address the product was fetched from, when it has none yet.
    void setSourceAddress(int index, const QString& address);
    // Removes every product, leaving one new product; undoRemoval brings them back.
    void clearAll();
    // Brings back what the user's last removal (of one product, or of all) took, at their
    // places, as they were; a blank product left in their place gives way. False when
    // there is nothing to bring back.
    bool undoRemoval();
    // Whether the user's last removal took work that undoRemoval can bring back (a blank
    // product's removal takes none), and the first product it took.
    bool canUndoRemoval() const { return lastRemoval_.has_value(); }
    const Product* lastRemovedProduct() const;
    // Whether signing out would lose work: a product holds what the user or a fetch put
    // in, beyond what a new product starts with (the schema's defaults).
    bool hasAnyFilledData() const;
    // How many products hold such work.
    int filledProductCount() const;
    // Whether the product holds only what a new product starts with.
    bool isBlank(int index) const;
    // Whether a field of the product holds nothing yet: no value, an empty text or
    // the schema's default.
    bool isFieldUnfilled(int index, const QString& key) const;
    // Where the product with this id stands in the list now, if it still does.
    std::optional<int> indexOfProduct(quint64 id) const;
    bool clearAuthError();
    // Ends the destination's session and forgets the stored CRM credentials.
    QCoro::Task<> logout();

    // The stored credentials that allow saving: both texts, or nothing. Throws Failure
    // when the keychain cannot be read.
    QCoro::Task<std::optional<std::pair<QString, QString>>> getApiKeyAndUid();
    // Saves the current product; on success it leaves the list.
    QCoro::Task<> saveProduct(ScreenContext& context);
    // Saves every product in turn; the saved ones leave the list, then a summary shows.
    QCoro::Task<> saveProducts(ScreenContext& context);
    // Whether a failure's text means that the session is no longer valid.
    static bool isAuthError(const QString& message);

Q_SIGNALS:
    // Anything changed; the signals below say what, when it was the products.
    void changed();
    // Products are about to come or go, or another to become current: an editor
    // holding typed text hands it to the product it belongs to now. The model says so
    // itself, before every such change.
    void aboutToChangeList();
    // After the list changed, in the order of their places in the new list: each
    // product that went, each that came, then the current one if another.
    void productRemoved(quint64 id);
    void productAdded(quint64 id);
    void currentChanged(quint64 id);
    // Products came or went, or another one became current (after the three above).
    void listChanged();
    // A value of one product changed (before productChanged).
    void fieldChanged(quint64 id, const QString& key);
    // The values, attributes or offered values of one product changed.
    void productChanged(quint64 id);
    // A product goes to the destination, and how that ended.
    void saveStarted(quint64 id);
    void saveFinished(quint64 id, ProductViewModel::SaveOutcome outcome);

private:
    Product createEmptyProduct() const;
    // An empty product with an id of its own.
    Product newProduct();
    // The product at the index, counted as changed.
    Product& edited(int index);
    // Tells the views what changed, once it has.
    void announce(int index);
    // The list as it stood before a change: its ids in order, and the current one.
    struct ListBefore {
        std::vector<quint64> ids;
        quint64 current;
    };
    // Says that the list is about to change, and how it stands.
    ListBefore beginListChange();
    void announceList(const ListBefore& before);
    Json extractDefaultValue(const std::string& key, const Json& defaultValue) const;
    void reportSaveError(const QString& message, const QString& operation);
    void removeUsedClipboardItems();
    // Notes a saved product: the record of saves, and the page it came from.
    void noteSaved(const Product& product);
    // Removes the products at the indices, in ascending order, with one change; the
    // user's removals keep what they took for undoRemoval.
    void removeProducts(const std::vector<size_t>& indices, bool undoable = false);
    // A list never empty, and a current product in it.
    void keepCurrentInRange();
    bool validIndex(int index) const { return index >= 0 && size_t(index) < products_.size(); }

    BackendApiClient& apiClient_;
    Json fieldSchema_;
    std::shared_ptr<ProductRepository> repository_;
    SecureStorageService& storageService_;
    std::vector<Product> products_;
    int currentProductIndex_ = 0;
    quint64 lastProductId_ = 0;
    quint64 lastRevision_ = 0;
    bool hasAuthError_ = false;
    bool hasExpiredCrmCredentials_ = false;
    UsedClipboardItems* clipboard_ = nullptr;
    std::shared_ptr<ErrorReportingService> reporting_;
    std::shared_ptr<SavedProducts> saved_;
    // What the user's last removal took: each product with its place then, ascending,
    // the product that was current, and the blank one that took the list's place.
    struct Removal {
        std::vector<std::pair<size_t, Product>> products;
        quint64 current = 0;
        quint64 replacement = 0;
    };
    std::optional<Removal> lastRemoval_;
};
