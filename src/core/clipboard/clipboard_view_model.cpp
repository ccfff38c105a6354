/*
 * Offers the watched clipboard entries to observers and turns a page address into a product.
 * Changes to the list go through the clipboard service, after which the entry ids are compared
 * with those last announced, so that observers hear what left and what joined. A fetch asks the
 * models first when an AI service is available, then has the rules read the same page, as a
 * fall-back or as a supplement; without the service the rules work alone. The fetch is a coroutine
 * that may resume after this object is gone, so it tests a guarded pointer after each wait before
 * touching members.
 */
#include "clipboard_view_model.h"

#include "ai_result_conversion.h"
#include "clipboard_manager.h"
#include "clipboard_service.h"
#include "core/ai/ai_analysis_service.h"
#include "core/errors/failure.h"
#include "core/extraction/page_reading_budget.h"
#include "core/extraction/page_unreadable.h"
#include "core/extraction/product_extractor_service.h"
#include "core/lists/list_changes.h"
#include "core/logging/log.h"
#include "core/telemetry/error_reporting_service.h"
#include "extract/page_extraction.h"
#include "raw_value_text.h"
#include "value_lengths.h"

#include <QPointer>

namespace {

QString methodName(ExtractionMethod method) {
    return method == ExtractionMethod::ai ? QStringLiteral("ai") : QStringLiteral("ruleBased");
}

QString orNull(const std::optional<QString>& text) {
    return text.value_or(QStringLiteral("null"));
}

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString dataText(const ExtractionResult& result) {
    return result.data ? QString::fromStdString(result.data->dump()) : QStringLiteral("null");
}

} // namespace

ClipboardViewModel::ClipboardViewModel(ClipboardService& monitor, ClipboardManager& selection,
                                       ProductExtractorService& extractor, AIServiceAccess ai,
                                       std::shared_ptr<ErrorReportingService> reporting,
                                       QObject* parent)
    : QObject(parent)
    , monitor_(monitor)
    , selection_(selection)
    , extractor_(extractor)
    , ai_(std::move(ai))
    , reporting_(std::move(reporting)) {
    // Entries already in the list count as announced, so the first announcement tells only of
    // changes made after construction.
    for (const ClipboardItem& item : clipboardItems())
        announcedIds_.push_back(item.id);
    // The list handed to the callback is ignored, because announceItems reads the current one
    // itself. The callback captures this object, so it must be dropped before the object goes.
    monitor_.startClipboardCheck([this](const std::vector<ClipboardItem>&) { announceItems(); });
    connect(&monitor_, &ClipboardService::textCut, this, &ClipboardViewModel::copiedTextCut);
}

ClipboardViewModel::~ClipboardViewModel() {
    // Stops the timer and drops the callback, so that no later tick calls into a destroyed object.
    monitor_.dispose();
}

const std::vector<ClipboardItem>& ClipboardViewModel::clipboardItems() const {
    // The service is held by reference, so this method's const does not reach it; as_const picks
    // the read-only overload.
    return std::as_const(monitor_).clipboardItems();
}

bool ClipboardViewModel::isMonitoringPaused() const {
    return monitor_.isPaused();
}

void ClipboardViewModel::toggleMonitoring() {
    if (monitor_.isPaused())
        monitor_.resumeMonitoring();
    else
        monitor_.pauseMonitoring();
    emit changed();
}

std::optional<int> ClipboardViewModel::selectedClipboardItemIndex() const {
    return selection_.selectedClipboardItemIndex;
}

void ClipboardViewModel::setSelectedClipboardItemIndex(int index) {
    // The index is stored without a range check; selectedEntryId and takeSelected compare it with
    // the list before they use it.
    selection_.selectedClipboardItemIndex = index;
    emit changed();
}

void ClipboardViewModel::clearSelectedClipboardItemIndex() {
    selection_.clearSelectedClipboardItemIndex();
    emit changed();
}

void ClipboardViewModel::removeClipboardItem(int index) {
    monitor_.removeClipboardItem(index);
    // The service may refuse an index outside the list; changed() still goes out then, but no
    // removal is announced.
    announceItems();
}

// An entry keeps its id while its index shifts with each removal before it, so a caller that holds
// on to an entry should hold the id and look up the index when acting.
std::optional<int> ClipboardViewModel::indexOfEntry(quint64 id) const {
    const std::vector<ClipboardItem>& items = clipboardItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].id == id)
            return int(i);
    return std::nullopt;
}

std::optional<quint64> ClipboardViewModel::selectedEntryId() const {
    const std::optional<int> index = selectedClipboardItemIndex();
    const std::vector<ClipboardItem>& items = clipboardItems();
    if (!index || *index < 0 || std::size_t(*index) >= items.size())
        return std::nullopt;
    return items[std::size_t(*index)].id;
}

void ClipboardViewModel::selectEntry(quint64 id) {
    // An id whose entry has left the list meanwhile is ignored, without a signal.
    if (const std::optional<int> index = indexOfEntry(id))
        setSelectedClipboardItemIndex(*index);
}

void ClipboardViewModel::removeEntry(quint64 id) {
    if (const std::optional<int> index = indexOfEntry(id))
        removeClipboardItem(*index);
}

void ClipboardViewModel::removeClipboardItems() {
    monitor_.removeClipboardItems();
    announceItems();
}

void ClipboardViewModel::clearAllClipboardItems() {
    monitor_.clearClipboard();
    announceItems();
}

bool ClipboardViewModel::undoClearAllClipboardItems() {
    if (!monitor_.restoreCleared())
        return false;
    // The entries come back under their old ids, which the clearing had announced as gone, so the
    // comparison reports them as joined again.
    announceItems();
    return true;
}

void ClipboardViewModel::clearClipboardList() {
    // Unlike clearAllClipboardItems, this leaves the system clipboard alone, drops what an undo
    // could bring back and forgets what became of the page addresses.
    monitor_.clearItems();
    fates_.clear();
    announceItems();
}

void ClipboardViewModel::addClipboardItem(ClipboardItem item) {
    monitor_.addClipboardItem(std::move(item));
    announceItems();
}

// Flags the entry for removeClipboardItems. It emits nothing itself; in takeSelected the signal
// comes from clearing the pick right after. An index outside the list is ignored.
void ClipboardViewModel::markUsed(int index) {
    auto& items = monitor_.clipboardItems();
    if (index >= 0 && std::size_t(index) < items.size())
        items[std::size_t(index)].isUsed = true;
}

std::optional<PageAddressFate> ClipboardViewModel::pageAddressFate(const QString& url) const {
    const auto found = fates_.find(url);
    if (found == fates_.end())
        return std::nullopt;
    return found->second;
}

void ClipboardViewModel::notePageFetched(const QString& url, bool madeProduct) {
    PageAddressFate& fate = fates_[url];
    fate.fetched = true;
    // Once true it stays true: a fetch that made a product followed by one that made none gives
    // true || false, so the earlier success is not lost.
    fate.madeProduct = fate.madeProduct || madeProduct;
    emit changed();
}

void ClipboardViewModel::pageSaved(const QString& url, const QString& destination) {
    if (url.isEmpty())
        return;
    // Creates the record if the address has none, and leaves its fetched flag alone: saving does
    // not count as fetching.
    fates_[url].savedTo = destination;
    emit changed();
}

// Lists each address once, in the order of its first entry. With entries A, B, A and A already
// fetched, the result is B alone, or A and B when includeFetched is set.
QStringList ClipboardViewModel::pageAddressesToFetch(bool includeFetched) const {
    QStringList addresses;
    for (const ClipboardItem& item : clipboardItems()) {
        if (!isUrlItem(item) || addresses.contains(*item.text))
            continue;
        const auto fate = pageAddressFate(*item.text);
        if (includeFetched || !fate || !fate->fetched)
            addresses << *item.text;
    }
    return addresses;
}

std::optional<QString> ClipboardViewModel::takeSelected(ClipboardItemType type) {
    const std::optional<int> index = selectedClipboardItemIndex();
    const auto& items = clipboardItems();
    if (!index || *index < 0 || std::size_t(*index) >= items.size())
        return std::nullopt;
    const ClipboardItem& item = items[std::size_t(*index)];
    // The Base64 text is built only when an image is asked for, as it is costly for a large
    // picture.
    const std::optional<QString> content =
        type == ClipboardItemType::image ? item.base64Image() : item.text;
    // On a wrong type or empty content the entry is neither marked nor unpicked, so the user can
    // still put it into a fitting field.
    if (item.type != type || !content || content->isEmpty())
        return std::nullopt;
    const QString taken = *content;
    // Marked before the pick is cleared, so that listeners to the changed() which clearing emits
    // already see the entry as used.
    markUsed(*index);
    clearSelectedClipboardItemIndex();
    return taken;
}

// Works out what changed since the last announcement instead of being told. If ids 1, 2, 3 were
// announced and the list now holds 2, 3, 4, then id 1 is gone and place 2 has joined.
void ClipboardViewModel::announceItems() {
    const std::vector<ClipboardItem>& items = clipboardItems();
    std::vector<quint64> ids;
    ids.reserve(items.size());
    for (const ClipboardItem& item : items)
        ids.push_back(item.id);
    const ListChanges changes = listChanges(announcedIds_, ids);
    // Updated before any signal, so that a slot which changes the list and so announces again
    // compares with this state and does not report the same changes twice.
    announcedIds_ = std::move(ids);
    const QList<quint64> gone(changes.gone.begin(), changes.gone.end());
    QList<int> joined;
    for (const std::size_t place : changes.joined)
        joined.append(int(place));
    // Removals are told first, so that an observer who drops those entries can then insert at
    // places counted in the current list.
    if (!gone.isEmpty())
        emit clipboardItemsRemoved(gone);
    if (!joined.isEmpty())
        emit clipboardItemsInserted(joined);
    // Sent even when no entry came or went, since a caller may have changed something else, such
    // as the page records in clearClipboardList.
    emit changed();
}

bool ClipboardViewModel::isUrlItem(const ClipboardItem& item) {
    return item.type == ClipboardItemType::text && item.text && isUrl(*item.text) &&
           !isVocabularyAddress(*item.text);
}

void ClipboardViewModel::setAiFields(std::optional<QList<AIFieldDefinition>> fields) {
    aiFields_ = std::move(fields);
}

// The address is taken by value because the coroutine uses it after waits, when the caller's
// string may be gone. The result may be nothing; a failure that no fall-back covers is thrown on
// to the caller.
QCoro::Task<std::optional<ExtractedProduct>>
ClipboardViewModel::extractProductFromUrl(QString url) {
    QPointer<ClipboardViewModel> self(this);
    isExtracting_ = true;
    // The previous fetch's results go first, so that a fetch which fails leaves none of them
    // behind as its own.
    lastExtractedProduct_.reset();
    lastExtractionMethod_.reset();
    lastAIProvider_.reset();
    lastFallbackReason_.reset();
    lastFallbackFailure_ = nullptr;
    setFetchSteps({});
    emit changed();
    std::optional<ExtractedProduct> product;
    using Step = FetchSteps::State;
    try {
        const std::optional<QString> reloadFailure = co_await ai_.reload();
        if (!self)
            co_return std::nullopt;
        if (reloadFailure) {
            // A failed reload does not end the fetch. It is noted as the reason for falling back,
            // and the note stands unless the models are asked after all and replace it.
            lastFallbackReason_ = reloadFailure;
            lastFallbackFailure_ = aiConfigurationNotLoaded();
        }
        // The local shared pointer keeps the service alive through the waits below, even if
        // another reload replaces the current one.
        const std::shared_ptr<AIAnalysisService> service = ai_.current();
        qCInfo(logExtraction).noquote()
            << QStringLiteral("AI service: %1, isAvailable: %2")
                   .arg(service ? QStringLiteral("registered") : QStringLiteral("null"),
                        service ? boolText(service->isAvailable()) : QStringLiteral("null"));
        // The download comes before half of the rules' way, their reading after it.
        const ProductExtractorService::Progress onProgress = [self](double fraction,
                                                                    const QString&) {
            if (!self)
                return;
            FetchSteps steps = self->fetchSteps_;
            // A fraction of 0.3 shows the page running and the rules waiting, 0.5 the page done
            // and the rules running, 1 both done.
            steps.page = fraction < 0.5 ? Step::running : Step::done;
            steps.rules = fraction < 0.5 ? Step::waiting
                          : fraction < 1 ? Step::running
                                         : Step::done;
            self->setFetchSteps(steps);
            emit self->changed();
        };
        const bool withModels = service && service->isAvailable();
        setFetchSteps({.page = Step::running,
                       .models = withModels ? Step::waiting : Step::skipped,
                       .rules = Step::waiting,
                       .model = {}});
        emit changed();
        if (withModels) {
            // The rules read the page the models were shown, read once for both: the
            // fall-back when the models find nothing, and other values for the form's
            // fields when they do.
            PageReading fromPage;
            std::exception_ptr unreadable;
            // The page reading and the read error come back through references into this
            // coroutine's frame, which stays in place while it waits.
            product = co_await extractWithAI(*service, url, fromPage, unreadable);
            if (!self)
                co_return product ? product : fromPage.product;
            FetchSteps asked = fetchSteps_;
            asked.page = unreadable ? Step::failed : Step::done;
            asked.models = product && product->hasData() ? Step::done : Step::failed;
            asked.rules = Step::running;
            setFetchSteps(asked);
            std::optional<ExtractedProduct> byRules;
            try {
                byRules =
                    co_await extractor_.completeWithWebView(url, std::move(fromPage), unreadable);
            } catch (const PageUnreadable&) {
                // The models read the page: the rules' trouble with it is no failure.
                if (!product || !product->hasData())
                    throw;
            }
            if (!self)
                co_return product ? product : byRules;
            FetchSteps read = fetchSteps_;
            read.rules = Step::done;
            setFetchSteps(read);
            if (product && byRules) {
                // The rules' values are appended after the models' own, which keep their place at
                // the front.
                product->found.insert(product->found.end(), byRules->found.begin(),
                                      byRules->found.end());
                // The models answer the fields; the page's variants are the rules' reading.
                if (product->variants.empty() && product->options.empty()) {
                    // Options and the cut flag are taken along with the variants, so that the
                    // three come from one reading.
                    product->variants = byRules->variants;
                    product->options = byRules->options;
                    product->variantsCut = byRules->variantsCut;
                }
            }
            // A model's answer without product data leaves the page to the rules.
            if (!product || !product->hasData()) {
                product = std::move(byRules);
                lastExtractionMethod_ = ExtractionMethod::ruleBased;
                // A provider may have been noted for an answer whose converted product held no
                // data. The fall-back reason is kept, as it tells why the rules were used.
                lastAIProvider_.reset();
            }
        } else {
            product = co_await extractor_.extractFromUrl(url, onProgress);
            if (!self)
                co_return product;
            lastExtractionMethod_ = ExtractionMethod::ruleBased;
        }
    } catch (...) {
        if (self) {
            FetchSteps failed = fetchSteps_;
            // Only unfinished steps turn to failed. With the page done, the models skipped and the
            // rules running, just the rules change.
            for (Step* step : {&failed.page, &failed.models, &failed.rules})
                if (*step == Step::running || *step == Step::waiting)
                    *step = Step::failed;
            setFetchSteps(failed);
            isExtracting_ = false;
            emit changed();
        }
        throw;
    }
    // Within the lengths a form shows, whatever the page or the model stated.
    if (product)
        value_lengths::cut(*product);
    // Stored after the cut, so that the kept product and the returned one are the same.
    lastExtractedProduct_ = product;
    isExtracting_ = false;
    emit changed();
    co_return product;
}

// The models' attempt: a product when they (or their own fall-back) found data;
// nothing, with the reason noted, otherwise.
QCoro::Task<std::optional<ExtractedProduct>>
ClipboardViewModel::extractWithAI(AIAnalysisService& service, QString url, PageReading& byRules,
                                  std::exception_ptr& unreadable) {
    QPointer<ClipboardViewModel> self(this);
    try {
        AIAnalysisService::Progress progress{
            .pageRead =
                [self] {
                    if (!self)
                        return;
                    FetchSteps steps = self->fetchSteps_;
                    steps.page = FetchSteps::State::done;
                    self->setFetchSteps(steps);
                },
            .asking =
                [self](const QString& model) {
                    if (!self)
                        return;
                    // The steps are copied, changed and handed to setFetchSteps, which compares
                    // them with the current ones; changing the member in place would suppress the
                    // signal.
                    FetchSteps steps = self->fetchSteps_;
                    steps.models = FetchSteps::State::running;
                    steps.model = model;
                    self->setFetchSteps(steps);
                },
        };
        ExtractionResult result = co_await service.analyzeUrl(url, aiFields_, std::move(progress));
        // Both are handed over before the test of self, because they belong to the caller's frame
        // and not to this object; the caller can then return the rules' product even when this
        // object is gone.
        byRules = std::move(result.byRules);
        unreadable = result.unreadable;
        if (!self)
            co_return std::nullopt;
        qCInfo(logExtraction).noquote()
            << QStringLiteral("analyzeUrl result: method=%1, provider=%2, hasData=%3, "
                              "fallbackReason=%4")
                   .arg(methodName(result.method), orNull(result.providerName),
                        boolText(result.hasData()), orNull(result.fallbackReason));
        qCInfo(logExtraction).noquote() << "AI response data:" << dataText(result);
        logAIExtraction(url, result);
        if (result.hasData()) {
            // The method comes from the result rather than being assumed, and a fall-back reason
            // may accompany data too.
            lastExtractionMethod_ = result.method;
            lastAIProvider_ = result.providerName;
            lastFallbackReason_ = result.fallbackReason;
            lastFallbackFailure_ = result.fallbackFailure;
            co_return convertAIResultToProduct(result, url);
        }
        lastFallbackReason_ = result.fallbackReason;
        lastFallbackFailure_ = result.fallbackFailure;
        qCInfo(logExtraction) << "AI returned no data, falling back to rule-based";
    } catch (const PageReadingTooLong&) {
        // Passes by the general handler below, so it ends the whole fetch in extractProductFromUrl
        // instead of leading on to the rules.
        throw; // the rules read the same page
    } catch (...) {
        if (!self)
            co_return std::nullopt;
        // Other failures end here: the text is kept for display and the exception for its details,
        // and the empty result sends the caller to the rules. If analyzeUrl itself threw, they
        // start without a page reading from it.
        lastFallbackReason_ = displayText(std::current_exception());
        lastFallbackFailure_ = std::current_exception();
        qCWarning(logExtraction).noquote()
            << "AI extraction failed:" << errorText(std::current_exception());
    }
    co_return std::nullopt;
}

void ClipboardViewModel::logAIExtraction(const QString& url, const ExtractionResult& result) {
    if (!reporting_)
        return;
    // Reporting is a side matter: whatever it throws is logged and dropped, so that it cannot cost
    // the user the extracted product.
    try {
        const QString context = QStringLiteral("url=") + url;
        const QString latency =
            result.durationMs ? QString::number(*result.durationMs) : QStringLiteral("null");
        reporting_->reportError(
            context,
            QStringLiteral("AI extraction: method=%1, provider=%2, hasData=%3, latency=%4ms, "
                           "fallback=%5")
                .arg(methodName(result.method), orNull(result.providerName),
                     boolText(result.hasData()), latency,
                     result.fallbackReason.value_or(QStringLiteral("none"))),
            result.hasData() ? QStringLiteral("info") : QStringLiteral("warning"));
        // The data goes in a second report, limited to its first 500 characters; the log line in
        // extractWithAI has it whole.
        reporting_->reportError(context,
                                QStringLiteral("AI response data: ") + dataText(result).left(500),
                                QStringLiteral("info"));
    } catch (...) {
        qCDebug(logExtraction).noquote()
            << "The AI extraction report failed:" << errorText(std::current_exception());
    }
}

void ClipboardViewModel::setFetchSteps(const FetchSteps& steps) {
    // Progress calls often repeat a state: fractions 0.1 and 0.2 give the same steps, and only the
    // first of them emits a signal.
    if (steps == fetchSteps_)
        return;
    fetchSteps_ = steps;
    emit fetchStepsChanged();
}

void ClipboardViewModel::dispose() {
    // The destructor disposes of the monitor again, which changes nothing by then: the timer and
    // the callback are already gone.
    monitor_.dispose();
    extractor_.dispose();
}
