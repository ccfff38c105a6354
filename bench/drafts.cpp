// What keeping the products on disk costs the UI thread: 50 products, 10 of them with
// a photo-sized picture (3 MB of JPEG, 4 MB as the form holds it), are typed into for
// a few seconds, a key every 30 ms into each product in turn, while a 1 ms timer finds
// the largest pause of the event loop; then a new visit restores them, and the time
// from the start of the restore to the products in the model is taken.
//   drafts [--seconds N]   (see bench/drafts)

#include "core/api/backend_api_client.h"
#include "core/products/backend_repository.h"
#include "core/products/draft_store.h"
#include "core/products/product_drafts.h"
#include "core/products/product_view_model.h"
#include "core/storage/secure_storage_service.h"
#include "support/fake_secure_store.h"
#include "support/run_task.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int productCount = 50;
constexpr int pictureCount = 10;
constexpr qsizetype pictureBytes = 3 * 1024 * 1024;

const Json schema = Json::parse(R"({"name": {"type": "char"}, "description": {"type": "text"},
    "list_price": {"type": "float"}, "image_1920": {"type": "binary"}})");

// Random bytes, as a compressed photo is, in base64 as the form holds it.
std::string photo() {
    QByteArray bytes(pictureBytes, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                          bytes.size() / 4);
    return bytes.toBase64().toStdString();
}

struct Services {
    QNetworkAccessManager network;
    FakeSecureStore store;
    BackendApiClient client{network, store, QUrl(QStringLiteral("http://127.0.0.1:1"))};
    SecureStorageService storage{store};

    std::shared_ptr<ProductViewModel> model() {
        return std::make_shared<ProductViewModel>(
            client, schema, std::make_shared<BackendRepository>(client), storage);
    }
};

// The largest gap between two turns of a 1 ms timer while `seconds` pass.
template <class Work> qint64 largestPauseWhile(int seconds, Work work) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 largest = 0;
    QTimer beat;
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        largest = std::max(largest, now - last);
        last = now;
    });
    QTimer keys;
    keys.setInterval(30);
    QObject::connect(&keys, &QTimer::timeout, work);
    last = clock.nsecsElapsed();
    beat.start();
    keys.start();
    while (clock.elapsed() < seconds * 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return largest;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int seconds =
        arguments.contains(QStringLiteral("--seconds"))
            ? arguments.value(arguments.indexOf(QStringLiteral("--seconds")) + 1).toInt()
            : 5;
    QTemporaryDir folder;
    Services services;
    const auto newDrafts = [&folder](std::shared_ptr<ProductViewModel> products) {
        return std::make_unique<ProductDrafts>(
            std::move(products),
            std::make_shared<DraftStore>(folder.path(), QStringLiteral("c"), QStringLiteral("u")));
    };

    {
        const auto products = services.model();
        const auto drafts = newDrafts(products);
        runTask(drafts->restore());
        for (int index = 0; index < productCount; ++index) {
            if (index > 0)
                products->addProduct();
            products->updateField(index, QStringLiteral("name"),
                                  "Product " + std::to_string(index));
            if (index % (productCount / pictureCount) == 0)
                products->updateField(index, QStringLiteral("image_1920"), photo());
        }
        // The pictures' own writes end first: they came one by one, as fetches bring them.
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < 2 * ProductDrafts::writeDelayMilliseconds)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        int key = 0;
        std::string typed;
        const qint64 pause = largestPauseWhile(seconds, [&] {
            typed += char('a' + key % 26);
            products->updateField(key % productCount, QStringLiteral("description"), typed);
            ++key;
        });
        std::printf("typing: %d keys into %d products (%d with a %.0f MB picture) over %d s, "
                    "largest pause of the event loop %.1f ms\n",
                    key, productCount, pictureCount, double(pictureBytes) / (1 << 20), seconds,
                    double(pause) / 1e6);
    } // the last change is written as the workspace goes

    const auto products = services.model();
    const auto drafts = newDrafts(products);
    QElapsedTimer clock;
    clock.start();
    const int restored = runTask(drafts->restore());
    const double took = double(clock.nsecsElapsed()) / 1e6;
    std::printf("restore: %d products in %.1f ms\n", restored, took);
    return restored == productCount ? 0 : 1;
}
