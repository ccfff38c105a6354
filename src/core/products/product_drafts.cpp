/*
 * Watches the product list and hands its changes to the draft store as jobs on a pool of one
 * thread. A change starts a timer, and its end calls writeNow, which copies the products whose
 * revision differs from written_ and queues the write. Until restore has read the old drafts
 * keeping_ is false and nothing is written, so they are not overwritten unread. written_ and
 * writtenCurrent_ hold what was last queued; the jobs never touch them.
 */
#include "product_drafts.h"

#include "core/api/backend_api_client.h"
#include "core/errors/failure.h"
#include "core/logging/log.h"
#include "draft_store.h"
#include "product_view_model.h"

#include <QCoro/QCoroFuture>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

ProductDrafts::ProductDrafts(std::shared_ptr<ProductViewModel> products,
                             std::shared_ptr<DraftStore> store, QObject* parent)
    : QObject(parent)
    , products_(std::move(products))
    , store_(std::move(store)) {
    writer_.setMaxThreadCount(1);
    delay_.setSingleShot(true);
    delay_.setInterval(writeDelayMilliseconds);
    connect(&delay_, &QTimer::timeout, this, &ProductDrafts::writeNow);
    connect(products_.get(), &ProductViewModel::changed, this, &ProductDrafts::productsChanged);
}

ProductDrafts::~ProductDrafts() {
    // A running timer means a change not yet queued. The wait comes after it, so that this last
    // write ends too.
    if (delay_.isActive())
        writeNow();
    writer_.waitForDone();
}

QCoro::Task<std::unique_ptr<ProductDrafts>>
ProductDrafts::forAccount(BackendApiClient& client, QString folder,
                          std::shared_ptr<ProductViewModel> products) {
    std::pair<QString, QString> account;
    try {
        account = co_await client.currentAccount();
    } catch (...) {
        qCWarning(logMain).noquote() << "Unsaved products are not kept on this visit:"
                                     << errorText(std::current_exception());
        co_return std::unique_ptr<ProductDrafts>();
    }
    co_return std::make_unique<ProductDrafts>(
        std::move(products), std::make_shared<DraftStore>(folder, account.first, account.second));
}

QCoro::Task<int> ProductDrafts::restore() {
    // This object may be gone when the wait ends; the guard tells so before any member is used.
    QPointer<ProductDrafts> self(this);
    const std::shared_ptr<DraftStore> store = store_;
    // Not awaited where it is made: g++ 12 destroys such a lambda twice. A shared result:
    // a future hands out copies, and pictures are large.
    QFuture<std::shared_ptr<Drafts>> reading =
        QtConcurrent::run(&writer_, [store]() -> std::shared_ptr<Drafts> {
            std::optional<Drafts> drafts = store->read();
            return drafts ? std::make_shared<Drafts>(std::move(*drafts)) : nullptr;
        });
    const std::shared_ptr<Drafts> drafts = co_await reading;
    if (!self)
        co_return 0;
    keeping_ = true;
    if (!drafts) {
        productsChanged(); // what was typed meanwhile
        co_return 0;
    }
    const int count = int(drafts->products.size());
    products_->restoreProducts(std::move(drafts->products), drafts->current);
    // They stand first, as they were written: none is copied again until it changes.
    std::vector<quint64> ids;
    for (int index = 0; index < count; ++index) {
        const Product& product = products_->products()[size_t(index)];
        ids.push_back(product.id);
        written_[product.id] = product.revision;
    }
    writtenCurrent_ = products_->currentProductIndex();
    // Queued ahead of the writes that rely on it: they name an unchanged product by its id alone.
    writer_.start([store, ids] { store->adopt(ids); });
    co_return count;
}

void ProductDrafts::discard() {
    keeping_ = false;
    delay_.stop();
    written_.clear();
    const std::shared_ptr<DraftStore> store = store_;
    // Queued behind the writes already on their way, so none of them can bring the drafts back.
    writer_.start([store] { store->discard(); });
}

void ProductDrafts::productsChanged() {
    if (!keeping_)
        return;
    const auto& products = products_->products();
    // A removed product (saved, cleared) leaves the drafts at once.
    for (const auto& [id, revision] : written_) {
        if (!products_->indexOfProduct(id)) {
            // writeNow replaces written_, the map being walked, so the loop must be left right
            // after it.
            writeNow();
            return;
        }
    }
    const bool same = products_->currentProductIndex() == writtenCurrent_ &&
                      std::all_of(products.begin(), products.end(), [this](const Product& product) {
                          const auto found = written_.find(product.id);
                          return found != written_.end() && found->second == product.revision;
                      });
    // A running timer is not started again: during steady typing the write still comes 500 ms
    // after the first change, not after the last.
    if (!same && !delay_.isActive())
        delay_.start();
}

void ProductDrafts::writeNow() {
    delay_.stop();
    if (!keeping_)
        return;
    const std::shared_ptr<DraftStore> store = store_;
    const auto& products = products_->products();
    // A single blank product is what an empty workspace holds: nothing to keep.
    if (products.size() == 1 && products_->isBlank(0)) {
        // With no revisions and an index of -1, the next real product counts as changed and is
        // copied whole.
        written_.clear();
        writtenCurrent_ = -1;
        writer_.start([store] { store->discard(); });
        return;
    }
    auto change = std::make_shared<DraftsChange>();
    change->current = products_->currentProductIndex();
    // Built anew so that the ids of removed products drop out; a stale id would make
    // productsChanged see a removal at each change.
    std::map<quint64, quint64> written;
    for (const Product& product : products) {
        change->order.push_back(product.id);
        const auto found = written_.find(product.id);
        // With written_ at {1: 4, 2: 7} and product 1 now at revision 5, the order is 1, 2 but
        // only product 1 is copied.
        if (found == written_.end() || found->second != product.revision)
            change->changed.push_back(product);
        written[product.id] = product.revision;
    }
    written_ = std::move(written);
    writtenCurrent_ = change->current;
    // The job owns its copies through the shared pointer, so the list may change while it writes.
    writer_.start([store, change] { store->write(*change); });
}
