// Any bytes as a user's drafts file, read back at the workspace's start: the reader
// never crashes nor waits, an unreadable file is set aside, and what it reads is
// written and read again unchanged.

#include "core/products/draft_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

bool sameProducts(const Drafts& first, const Drafts& second) {
    if (first.products.size() != second.products.size() || first.current != second.current)
        return false;
    for (size_t index = 0; index < first.products.size(); ++index) {
        const Product& a = first.products[index];
        const Product& b = second.products[index];
        if (a.values != b.values || a.attributes != b.attributes ||
            a.foundValues != b.foundValues || a.variants != b.variants)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
    std::optional<Drafts> drafts;
    {
        DraftStore store(folder.path(), QStringLiteral("c-fuzz"), QStringLiteral("u-fuzz"));
        QFile file(store.filePath());
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
        file.close();
        drafts = store.read();
        if (!drafts)
            return 0;
        // What was read is written as this store writes it, then read again.
        DraftsChange change;
        change.current = drafts->current;
        for (size_t index = 0; index < drafts->products.size(); ++index) {
            Product product = drafts->products[index];
            product.id = index + 1;
            change.order.push_back(product.id);
            change.changed.push_back(std::move(product));
        }
        store.write(change);
    }
    DraftStore again(folder.path(), QStringLiteral("c-fuzz"), QStringLiteral("u-fuzz"));
    const std::optional<Drafts> back = again.read();
    if (!back || !sameProducts(*drafts, *back)) {
        std::fprintf(stderr, "The drafts read did not come back as they were written\n");
        std::abort();
    }
    return 0;
}
