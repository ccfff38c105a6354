#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

class ClipboardViewModel;
class PictureDownloader;
class ProductViewModel;
class ScreenContext;

// The progress of a fetch of several pages ("page 2 of 5"), shown modally over the
// workspace, and the user's way to stop it.
class BatchProgress {
public:
    virtual ~BatchProgress() = default;

    // Page `current` (from 1) of `total`, at `url`, is being fetched.
    virtual void show(int current, int total, const QString& url) = 0;
    // Whether the user asked to stop; the page under way still ends.
    virtual bool isCancelled() const = 0;
    virtual void close() = 0;
};

// What a fetch of several pages came to.
struct BatchFetchOutcome {
    int total = 0;
    int fetched = 0;  // pages whose fetch ended
    int withData = 0; // of those, pages that gave product data
    bool cancelled = false;

    bool operator==(const BatchFetchOutcome&) const = default;
};

// Fetches the pages one after another; each page that gives data fills a new product
// (the current one while it is blank) as the single fetch fills it, without adding its
// values to the clipboard; each page read counts as fetched in this session. At the end
// a notice tells how many pages gave data. Never fails; stops quietly when the screen, the
// clipboard or the products go.
QCoro::Task<BatchFetchOutcome> fetchAllPages(ScreenContext& context, BatchProgress& progress,
                                             ClipboardViewModel& clipboard,
                                             ProductViewModel& products,
                                             PictureDownloader& pictures, QString crmType,
                                             QStringList urls);
