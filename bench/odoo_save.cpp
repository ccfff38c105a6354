// What a save of a product with two attributes and four variant references costs on
// each Odoo protocol against the stand-in (in this process, on loopback): the calls
// made, counted as requests, and the time, the stand-in's work included. The first
// save of a product makes its attributes and values; later ones find them.
//   odoo_save_benchmark [--benchmark_repetitions=N]   (see docs/performance.md)

#include "core/crm/odoo_direct_repository.h"
#include "core/crm/odoo_service.h"
#include "standin_server.h"
#include "support/recording_screen_context.h"
#include "support/run_task.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Counts the requests the client makes.
class CountingNetwork : public QNetworkAccessManager {
public:
    qint64 requests = 0;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* body) override {
        ++requests;
        return QNetworkAccessManager::createRequest(op, request, body);
    }
};

struct Stand {
    QTemporaryDir data;
    StandinServer server{{.dataDir = data.path(), .passwordIterations = 1'000}};
    quint16 port = server.listen(0);
    CountingNetwork network;
};

qint64 nextProduct = 0;

// Two attributes of two values and a reference per variant; attributes of their own
// per product when `newAttributes`, else the same for every product.
void saveShoe(OdooDirectRepository& repository, bool newAttributes) {
    const qint64 number = ++nextProduct;
    const QString suffix = newAttributes ? QStringLiteral(" %1").arg(number) : QString();
    const QString size = QStringLiteral("Shoe size") + suffix;
    const QString colour = QStringLiteral("Shoe colour") + suffix;
    const Attributes attributes = {{size, {QStringLiteral("42"), QStringLiteral("43")}},
                                   {colour, {QStringLiteral("Grey"), QStringLiteral("Navy")}}};
    std::vector<ProductVariant> variants;
    for (const char* sizeValue : {"42", "43"}) {
        for (const char* colourValue : {"Grey", "Navy"}) {
            ProductVariant variant;
            variant.optionValues.set(size, QLatin1String(sizeValue));
            variant.optionValues.set(colour, QLatin1String(colourValue));
            variant.sku = QStringLiteral("TS-%1-%2-%3").arg(number).arg(sizeValue, colourValue);
            variants.push_back(variant);
        }
    }
    RecordingScreenContext context;
    const Json values{{"name", QStringLiteral("Trail shoe %1").arg(number).toStdString()},
                      {"list_price", 89.9},
                      {"type", "consu"}};
    const Json id = runTask(repository.createProduct(values, attributes, variants, context));
    if (!id.is_number_integer())
        throw std::runtime_error("the save failed");
}

void saves(benchmark::State& state, int major, bool newAttributes) {
    // A fresh database each run: the stand-in reads its records by scanning them, so
    // every protocol meets the same number.
    Stand here;
    here.server.setOdooVersion(QStringLiteral("%1.0").arg(major));
    auto service =
        makeOdooService(here.network, QStringLiteral("http://127.0.0.1:%1/odoo").arg(here.port),
                        QStringLiteral("demo"), {major, QString::number(major)});
    runTask(
        service->signIn(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-odoo-key")));
    OdooDirectRepository repository(service);
    saveShoe(repository, false); // the server's fields read once, the shared attributes made
    const qint64 before = here.network.requests;
    for (auto _ : state)
        saveShoe(repository, newAttributes);
    state.counters["calls"] = benchmark::Counter(double(here.network.requests - before),
                                                 benchmark::Counter::kAvgIterations);
}

void BM_Json2NewAttributes(benchmark::State& state) {
    saves(state, 19, true);
}
void BM_Json2KnownAttributes(benchmark::State& state) {
    saves(state, 19, false);
}
void BM_JsonRpcNewAttributes(benchmark::State& state) {
    saves(state, 17, true);
}
void BM_JsonRpcKnownAttributes(benchmark::State& state) {
    saves(state, 17, false);
}

// As many saves each: the same records for the stand-in to look through.
BENCHMARK(BM_Json2NewAttributes)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_Json2KnownAttributes)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_JsonRpcNewAttributes)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_JsonRpcKnownAttributes)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // One line per request would measure the console.
    QLoggingCategory::setFilterRules(QStringLiteral("standin*=false\nOdooDirect*=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
