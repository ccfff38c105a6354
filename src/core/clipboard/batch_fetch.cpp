/*
 * Fetches the pages one after another and puts each page that yields data into a product of the
 * form. Every wait may outlast the screen, so the run checks after each that its objects still
 * exist before it touches them. A failed page is logged and counted but does not stop the others,
 * and a closing notice sums up the run.
 */
#include "batch_fetch.h"

#include "clipboard_view_model.h"
#include "core/errors/failure.h"
#include "core/logging/log.h"
#include "core/ports/screen_context.h"
#include "core/products/product_view_model.h"
#include "product_fetch.h"

#include <QPointer>

namespace {

QString reportOf(const ScreenContext& context, const BatchFetchOutcome& outcome) {
    const QString key = outcome.cancelled ? QStringLiteral("fetch_all_cancelled")
                                          : QStringLiteral("fetch_all_result");
    // The page count chooses the plural form of the words around it.
    return context.translatePlural(key, outcome.total,
                                   {{QStringLiteral("found"), QString::number(outcome.withData)},
                                    {QStringLiteral("done"), QString::number(outcome.fetched)}});
}

} // namespace

QCoro::Task<BatchFetchOutcome> fetchAllPages(ScreenContext& context, BatchProgress& progress,
                                             ClipboardViewModel& clipboard,
                                             ProductViewModel& products,
                                             PictureDownloader& pictures, QString crmType,
                                             QStringList urls) {
    // The references would dangle if these objects were destroyed during a wait; the guarded
    // pointers turn null instead. `context` and `progress` have no such guard and must outlive the
    // run.
    QPointer<ClipboardViewModel> clips(&clipboard);
    QPointer<ProductViewModel> form(&products);
    // After each wait: the run ends without a word once the workspace or the program
    // closed meanwhile.
    const auto stillThere = [&] { return clips && form && context.isAlive(); };
    BatchFetchOutcome outcome{.total = int(urls.size())};
    for (const QString& url : std::as_const(urls)) {
        // Looked at between pages only, so a page under way is finished first. A cancel during the
        // last page goes unnoticed, and the run is reported as a normal one.
        if (progress.isCancelled()) {
            outcome.cancelled = true;
            break;
        }
        // `fetched` counts finished pages, so the first of five is shown as 1 of 5.
        progress.show(outcome.fetched + 1, outcome.total, url);
        std::optional<ExtractedProduct> product;
        bool read = true;
        try {
            product = co_await clipboard.extractProductFromUrl(url);
        } catch (...) {
            read = false; // tried again by the next run
            qCWarning(logExtraction).noquote()
                << "Fetching" << url << "failed:" << errorText(std::current_exception());
        }
        if (!stillThere()) {
            progress.close();
            co_return outcome;
        }
        // Counts failed pages too, so "done" in the report means tried, not read.
        ++outcome.fetched;
        const bool withData = product && product->hasData();
        // A page that was read but held nothing is noted as well, whereas one that threw is not.
        if (read)
            clips->notePageFetched(url, withData);
        if (!withData)
            continue;
        ++outcome.withData;
        // A blank product (the one a workspace starts with) takes the page rather
        // than staying behind empty.
        if (!form->isBlank(form->currentProductIndex()))
            form->addProduct();
        // Awaited before the next page starts, so that two pages do not fill the form at the same
        // time.
        co_await populateFormFromExtractedProduct(context, *form, pictures, *product, crmType, url);
        // Filling the form may wait too, hence the second check.
        if (!stillThere()) {
            progress.close();
            co_return outcome;
        }
    }
    progress.close();
    // Success needs data from every page: 4 of 5 gives a warning. An empty list counts as
    // complete, as 0 equals 0.
    const bool complete = !outcome.cancelled && outcome.withData == outcome.total;
    context.showNotice(reportOf(context, outcome),
                       complete ? ScreenContext::Kind::success : ScreenContext::Kind::warning);
    co_return outcome;
}
