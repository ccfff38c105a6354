/*
 * Reads one downloaded page for both the rules and the models, directly or on a worker thread
 * within a time budget.
 */
#include "read_page.h"

#include "core/errors/failure.h"
#include "core/extraction/page_reading.h"
#include "core/logging/log.h"

ReadPage readPageOnce(const PageResponse& page, const SiteSelectorRegistry& sites,
                      const ReadingDeadline& deadline) {
    ReadPage read;
    const QString contentType = page.contentType.toLower();
    // A picture has no HTML to condense, so `forModels` stays empty.
    if (contentType.startsWith(QLatin1String("image/"))) {
        read.byRules = readPage(page, sites, deadline);
        return read;
    }
    auto decoded = decodePage(page.body, contentType);
    if (!decoded)
        return read;
    const ParsedPage parsed(std::move(*decoded), deadline);
    try {
        read.byRules = readParsedPage(page, parsed, sites, deadline);
    } catch (const ReadingTimedOut&) {
        // A passed deadline ends the whole reading. Any other failure costs only the rules'
        // values, and the models still get the page.
        throw;
    } catch (const std::exception& failure) {
        qCDebug(logExtraction).noquote() << "Page extraction failed:" << failure.what();
    }
    read.forModels = page_readers::readPageContent(parsed, page.url, deadline);
    return read;
}

QCoro::Task<ReadPage> readPageAside(PageResponse page, const SiteSelectorRegistry& sites,
                                    std::chrono::milliseconds budget) {
    const QString url = page.url;
    // The task owns the page, so the address is copied out before the move. The registry is held
    // by pointer and must outlive the reading.
    auto read = [page = std::move(page), sites = &sites](const ReadingDeadline& deadline) {
        return readPageOnce(page, *sites, deadline);
    };
    co_return co_await readPageWithin(url, budget, std::move(read));
}
