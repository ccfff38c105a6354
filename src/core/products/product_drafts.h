#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

class BackendApiClient;
class DraftStore;
class ProductViewModel;

// Keeps the products being edited on disk, so that a crash, a kill or an ended session
// loses none of them: each change is written within a second, a removal at once, on a
// thread of its own; the UI thread only copies the products that changed.
class ProductDrafts : public QObject {
    Q_OBJECT

public:
    ProductDrafts(std::shared_ptr<ProductViewModel> products, std::shared_ptr<DraftStore> store,
                  QObject* parent = nullptr);
    // Writes what is still pending and waits for the writes to end.
    ~ProductDrafts() override;

    // The drafts of the signed-in user of the company, in `folder`. Without the
    // account's ids nothing is kept (a log line says so): another user's drafts must
    // never show.
    static QCoro::Task<std::unique_ptr<ProductDrafts>>
    forAccount(BackendApiClient& client, QString folder,
               std::shared_ptr<ProductViewModel> products);

    // Brings back the products of the last visit, then keeps every change. Gives how
    // many came back.
    QCoro::Task<int> restore();
    // The work was ended on purpose (signing out): the drafts go, and nothing is kept
    // any more.
    void discard();

    // How long a change may wait for its write.
    static constexpr int writeDelayMilliseconds = 500;

private:
    void productsChanged();
    void writeNow();

    std::shared_ptr<ProductViewModel> products_;
    std::shared_ptr<DraftStore> store_;
    QThreadPool writer_; // one thread: the writes land in their order
    QTimer delay_;
    bool keeping_ = false;
    std::map<quint64, quint64> written_; // revision by product id
    int writtenCurrent_ = -1;
};
