#pragma once

#include "clipboard_item.h"
#include "core/ai/ai_field_definition.h"
#include "core/ai/extraction_result.h"
#include "core/clipboard/fetch_steps.h"
#include "core/products/product_view_model.h"
#include "extract/extracted_product.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class AIAnalysisService;
class ClipboardManager;
class ClipboardService;
class ErrorReportingService;
class ProductExtractorService;

// How a fetch reaches the company's language models: reload their configuration
// (a text saying why, when that failed) and take the service registered now.
struct AIServiceAccess {
    std::function<QCoro::Task<std::optional<QString>>()> reload;
    std::function<std::shared_ptr<AIAnalysisService>()> current;
};

// What became of a page address in this session.
struct PageAddressFate {
    bool fetched = false;     // a fetch read it, with product data or without
    bool madeProduct = false; // its product data went into a product
    QString savedTo;          // where a product fetched from it went ("service", "odoo", "shopify")
};

// The clipboard's entries and the picked one for the panels and the form, what became
// of each page address, and the fetch of a product from a copied page address: by the
// company's models when they are set up, else, or when they find nothing, by the rules.
class ClipboardViewModel : public QObject, public UsedClipboardItems {
    Q_OBJECT

public:
    // Starts watching the clipboard.
    ClipboardViewModel(ClipboardService& monitor, ClipboardManager& selection,
                       ProductExtractorService& extractor, AIServiceAccess ai,
                       std::shared_ptr<ErrorReportingService> reporting, QObject* parent = nullptr);
    ~ClipboardViewModel() override;

    const std::vector<ClipboardItem>& clipboardItems() const;
    bool isMonitoringPaused() const;
    void toggleMonitoring();
    std::optional<int> selectedClipboardItemIndex() const;
    void setSelectedClipboardItemIndex(int index);
    void clearSelectedClipboardItemIndex();
    void removeClipboardItem(int index);
    // The same by the entries' ids, which stay with an entry while others come and go.
    std::optional<int> indexOfEntry(quint64 id) const;
    std::optional<quint64> selectedEntryId() const;
    void selectEntry(quint64 id);
    void removeEntry(quint64 id);
    // The entries put into a saved product leave the list.
    void removeClipboardItems();
    void removeUsedItems() override { removeClipboardItems(); }
    void clearAllClipboardItems();
    // Brings back what clearAllClipboardItems took; false when there is nothing.
    bool undoClearAllClipboardItems();
    // The list of a session that ended: emptied, the system clipboard left alone, and
    // what became of its addresses forgotten.
    void clearClipboardList();
    // Appends an entry without a duplicate test (values of a fetched product).
    void addClipboardItem(ClipboardItem item);
    // Marks the entry as put into a product field.
    void markUsed(int index);
    // What became of a page address in this session; nothing while nothing did.
    std::optional<PageAddressFate> pageAddressFate(const QString& url) const;
    // A fetch read the page; its data went into a product, or it had none.
    void notePageFetched(const QString& url, bool madeProduct);
    // A product fetched from the page was saved there.
    void pageSaved(const QString& url, const QString& destination) override;
    // The page addresses of the entries, oldest first and each once, that a fetch of all
    // would take: those not fetched in this session, or all of them.
    QStringList pageAddressesToFetch(bool includeFetched) const;
    // The selected entry's text (or a picture's Base64) when it is of that type: it is
    // then marked used and the selection cleared.
    std::optional<QString> takeSelected(ClipboardItemType type);
    // A text entry holding a page's address (not the structured-data vocabulary's).
    static bool isUrlItem(const ClipboardItem& item);

    // The fields the models are asked for; nothing asks for the default ones.
    const std::optional<QList<AIFieldDefinition>>& aiFields() const { return aiFields_; }
    void setAiFields(std::optional<QList<AIFieldDefinition>> fields);

    // The fetch of a product page. AI failures become the fall-back reason; only a
    // failure of the configuration reload or of the rules reaches the caller.
    QCoro::Task<std::optional<ExtractedProduct>> extractProductFromUrl(QString url);
    const std::optional<ExtractedProduct>& lastExtractedProduct() const {
        return lastExtractedProduct_;
    }
    bool isExtracting() const { return isExtracting_; }
    const std::optional<ExtractionMethod>& lastExtractionMethod() const {
        return lastExtractionMethod_;
    }
    const std::optional<QString>& lastAIProvider() const { return lastAIProvider_; }
    const std::optional<QString>& lastFallbackReason() const { return lastFallbackReason_; }
    // The steps of the fetch under way, or of the last one.
    const FetchSteps& fetchSteps() const { return fetchSteps_; }
    // The failure behind the reason, which the screen tells in the user's language.
    std::exception_ptr lastFallbackFailure() const { return lastFallbackFailure_; }

    // Stops watching and releases the hidden web view.
    void dispose();

Q_SIGNALS:
    // Anything the panels show changed: the entries, the pick, the monitoring, a fetch.
    void changed();
    // Entries joined the list, at these positions in it now (ascending); told before
    // the `changed` that goes with them.
    void clipboardItemsInserted(const QList<int>& positions);
    // Entries with these ids left the list; told before the `changed` that goes with
    // them, and before the entries that joined in the same step.
    void clipboardItemsRemoved(const QList<quint64>& ids);
    // A copied text was too long to keep whole: its first megabyte became the entry.
    void copiedTextCut();
    // A step of the fetch under way began or ended.
    void fetchStepsChanged();

private:
    // Tells which entries left and joined since the last time, then that the list changed.
    void announceItems();

    // The models' product; `byRules` gets the rules' reading of the same page, and
    // `unreadable` the PageUnreadable of a download that failed.
    QCoro::Task<std::optional<ExtractedProduct>> extractWithAI(AIAnalysisService& service,
                                                               QString url, PageReading& byRules,
                                                               std::exception_ptr& unreadable);
    void logAIExtraction(const QString& url, const ExtractionResult& result);
    void setFetchSteps(const FetchSteps& steps);

    ClipboardService& monitor_;
    ClipboardManager& selection_;
    ProductExtractorService& extractor_;
    AIServiceAccess ai_;
    std::shared_ptr<ErrorReportingService> reporting_;
    std::optional<QList<AIFieldDefinition>> aiFields_;
    std::optional<ExtractedProduct> lastExtractedProduct_;
    bool isExtracting_ = false;
    std::optional<ExtractionMethod> lastExtractionMethod_;
    std::optional<QString> lastAIProvider_;
    std::optional<QString> lastFallbackReason_;
    FetchSteps fetchSteps_;
    std::exception_ptr lastFallbackFailure_;
    std::vector<quint64> announcedIds_; // the entries' ids as last told, in order
    std::map<QString, PageAddressFate> fates_;
};
