// What saving to a Shopify store costs through its GraphQL Admin API: requests, waits
// for a throttling store and time, against the stand-in in this process (its store on
// 127.0.0.1). One product of 2 options and 4 variants with SKUs is saved `--rounds`
// times (the look-up and the save each); then "Clip All" of 20 such products runs
// once against a store whose bucket holds plenty, and once against one that throttles.
//   shopify_saves [--rounds N] [--bucket MAX --rate POINTS_PER_SECOND]

#include "core/api/backend_api_client.h"
#include "core/crm/shopify_access.h"
#include "core/crm/shopify_direct_repository.h"
#include "core/crm/shopify_direct_service.h"
#include "core/crm/shopify_oauth_service.h"
#include "core/products/product_view_model.h"
#include "core/storage/secure_storage_service.h"
#include "standin_server.h"
#include "support/fake_secure_store.h"
#include "support/recording_screen_context.h"
#include "support/redirect_browser.h"
#include "support/run_task.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One store name serves the OAuth approval, the service's address and the path whose requests are
// counted, so the three must keep agreeing.
const QString shop = QStringLiteral("corner-shop.myshopify.com");
const Json schema = Json::parse(R"({"title": {"type": "char"}, "sku": {"type": "char"},
    "price": {"string": "Price", "type": "monetary"}})");
// Two sizes times two colours give the 4 variants of each product: S/Red, S/Blue, M/Red and
// M/Blue.
const Attributes attributes{
    {QStringLiteral("Size"), {QStringLiteral("S"), QStringLiteral("M")}},
    {QStringLiteral("Colour"), {QStringLiteral("Red"), QStringLiteral("Blue")}}};

// Member order matters: the server takes its folder from data, and client takes the network, the
// secure store and the server's address, so each must be declared after what it uses. Destruction
// runs the other way, so the Store lets go of repository and service while the network and the
// server still exist.
struct Store {
    QTemporaryDir data;
    StandinServer server{{.dataDir = data.path(), .testHooks = true, .passwordIterations = 1000}};
    quint16 port = server.listen(0);
    QNetworkAccessManager network;
    FakeSecureStore secure;
    BackendApiClient client{network, secure, QUrl(server.address())};
    SecureStorageService storage{secure};
    std::shared_ptr<ShopifyDirectService> service;
    std::shared_ptr<ShopifyDirectRepository> repository;

    Store() {
        // The sign-in comes first because the OAuth exchange below goes through this same client.
        runTask(client.login(QStringLiteral("shop@corner.test"), QStringLiteral("corner-shop-1"),
                             false));
        RedirectBrowser browser(network);
        ShopifyOAuthService oauth(client, browser,
                                  server.address() + QStringLiteral("/shopify/{store}"));
        const ShopifyOAuthResult approved =
            runTask(oauth.authenticate(std::nullopt, QStringLiteral("bench"), shop));
        auto access = std::make_shared<ShopifyAccess>(
            ShopifyToken{approved.accessToken.value_or(QString())}, ShopifyAccess::Renewal(),
            ShopifyAccess::Keeping(), SecureStorageService::systemClock);
        service = std::make_shared<ShopifyDirectService>(
            network, shop, server.address() + QStringLiteral("/shopify/") + shop, std::move(access),
            ShopifyDirectService::Options{});
        repository = std::make_shared<ShopifyDirectRepository>(service);
    }
    // A running total for this one path, API version included, so callers subtract an earlier
    // reading. If the service posts to another version's path, this one must change with it.
    int requests() const {
        return server.requestsReceived(
            QStringLiteral("/shopify/%1/admin/api/2026-10/graphql.json").arg(shop));
    }
    // The index picks a product already in the model; number makes its title and SKU distinct, as
    // in "Bench shirt 1003" and "BS-1003".
    void fill(ProductViewModel& model, int index, int number) {
        model.updateField(index, QStringLiteral("title"),
                          QStringLiteral("Bench shirt %1").arg(number).toStdString());
        model.updateField(index, QStringLiteral("sku"),
                          QStringLiteral("BS-%1").arg(number).toStdString());
        model.updateField(index, QStringLiteral("price"), "29.90");
        for (const auto& [name, values] : attributes)
            model.addAttribute(index, name, values);
    }
};

// Sorts its own copy, so the caller's order stays. An even count gives the upper of the two middle
// values: for 20 times, index 10, the eleventh smallest. No values give 0.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// "Clip All" of 20 products: requests, retries, waits and time.
void clipAll(Store& store, const char* label, int first) {
    ProductViewModel model(store.client, schema, store.repository, store.storage);
    // A new model already holds one product, so 19 are added to make 20.
    for (int i = 0; i < 20; ++i) {
        if (i > 0)
            model.addProduct();
        store.fill(model, i, first + i);
    }
    RecordingScreenContext context;
    const int requests = store.requests();
    // The service outlives each run and its counts carry over, hence a copy before and one after;
    // the row shows the differences.
    const auto before = store.service->traffic();
    QElapsedTimer clock;
    clock.start();
    runTask(model.saveProducts(context));
    const qint64 took = clock.elapsed();
    const auto after = store.service->traffic();
    // The widths match the header printed in main. Only the first line of the last message is
    // shown, which keeps each run on one row.
    std::printf("%-32s %5d %8d %9lld %9lld  %s\n", label, store.requests() - requests,
                after.retries - before.retries,
                static_cast<long long>((after.waited - before.waited).count()),
                static_cast<long long>(took), qPrintable(context.lastMessage.section(u'\n', 0, 0)));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    // Turns off info lines only; warnings of both categories still print.
    QLoggingCategory::setFilterRules(
        QStringLiteral("standin.info=false\nShopifyDirect.info=false"));
    int rounds = 20;
    double bucket = 100;
    double rate = 10;
    const QStringList arguments = QCoreApplication::arguments();
    // Options are read in pairs, so a last option without a value is ignored, and an unknown one
    // is skipped together with its value.
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--rounds"))
            rounds = arguments[i + 1].toInt();
        else if (arguments[i] == QLatin1String("--bucket"))
            bucket = arguments[i + 1].toDouble();
        else if (arguments[i] == QLatin1String("--rate"))
            rate = arguments[i + 1].toDouble();
    }
    Store store;
    if (store.port == 0) {
        std::fputs("shopify_saves: the stand-in could not listen\n", stderr);
        return 1;
    }

    std::vector<double> times;
    int requests = 0;
    for (int round = 0; round < rounds; ++round) {
        ProductViewModel model(store.client, schema, store.repository, store.storage);
        // Numbers start at 1000 here and at 2000 and 3000 in the Clip All runs, so up to 1000
        // rounds share no title or SKU with them. Filling stays outside the timed part.
        store.fill(model, 0, 1000 + round);
        RecordingScreenContext context;
        const int before = store.requests();
        QElapsedTimer clock;
        clock.start();
        runTask(model.saveProduct(context));
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        requests += store.requests() - before;
    }
    std::printf("one product of 4 variants, %d saves: %.1f requests each, median %.1f ms, "
                "slowest %.1f ms\n\n",
                rounds, double(requests) / rounds, median(times),
                *std::max_element(times.begin(), times.end()));

    std::printf("%-32s %5s %8s %9s %9s  %s\n", "Clip All of 20 products", "calls", "retries",
                "waited ms", "total ms", "outcome");
    clipAll(store, "bucket of 1000, 100 a second", 2000);
    store.server.shopify().setBucket(bucket, rate, bucket);
    clipAll(store, qPrintable(QStringLiteral("bucket of %1, %2 a second").arg(bucket).arg(rate)),
            3000);
    return 0;
}
