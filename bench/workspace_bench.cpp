/*
 * Drives a real product page against a service address, with faked platform ports, and measures
 * how the event loop copes. Event timings and loop gaps are read from one shared clock, so their
 * timestamps can be compared directly. The loop turns only while runUntil() or runFor() is
 * running, and the workspace uses the latter to let requests, popups and deferred deletes finish.
 * Schema and picture generators supply repeatable load. A QApplication must exist before a
 * workspace is built, and keepRequestsLocal() has to be called before the requests it should
 * catch.
 */
#include "workspace_bench.h"

#include "core/api/backend_api_client.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/l10n/app_localizations.h"
#include "core/l10n/locale_provider.h"
#include "core/ports/platform_ports.h"
#include "core/products/field_schema.h"
#include "core/products/product_view_model.h"
#include "core/registry/service_locator.h"
#include "core/registry/setup_service_locator.h"
#include "core/settings/app_settings.h"
#include "core/theme/theme_provider.h"
#include "support/fake_app_info.h"
#include "support/fake_clipboard.h"
#include "support/fake_preference_store.h"
#include "support/fake_script_page_loader.h"
#include "support/fake_secure_store.h"
#include "support/fake_url_launcher.h"
#include "support/run_task.h"
#include "ui/shell/navigator.h"
#include "ui/shell/routes.h"
#include "ui/theme/app_style.h"
#include "ui/theme/app_theme.h"
#include "ui/workspace/product_page.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QNetworkProxyFactory>
#include <QPainter>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

// Started by the first caller and never restarted, so differences between any two readings are
// valid, whichever function took them.
QElapsedTimer& benchClock() {
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer;
}

// Asked for a proxy per request. Loopback hosts connect directly; a host in the map goes to its
// local port, and any other falls back to port 1 on loopback, where the connection is refused as
// long as nothing listens there.
class LocalRequestsOnly : public QNetworkProxyFactory {
public:
    explicit LocalRequestsOnly(QHash<QString, quint16> served)
        : served_(std::move(served)) {}

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        const QString host = query.peerHostName();
        if (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost"))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"),
                              served_.value(host, 1))};
    }

private:
    QHash<QString, quint16> served_;
};

} // namespace

qint64 nowNs() {
    return benchClock().nsecsElapsed();
}

qint64 threadCpuNs() {
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return qint64(cpu.tv_sec) * 1'000'000'000 + cpu.tv_nsec;
}

BenchApplication::BenchApplication(int& argc, char** argv)
    : QApplication(argc, argv) {
    nowNs(); // the clock starts here at the latest
}

// Events sent from inside a handler come back through here, so depth_ tells them apart: the loop's
// own event enters at depth 0 and is reported to both callbacks, one sent while it is handled
// enters at depth 1 and reaches only `ended`. depth_ needs no lock because other threads return
// before touching it.
bool BenchApplication::notify(QObject* receiver, QEvent* event) {
    // The peers' threads deliver their own events.
    if (QThread::currentThread() != thread())
        return QApplication::notify(receiver, event);
    const int type = event->type();
    const qint64 start = nowNs();
    // The receiver may be gone afterwards (a deferred delete).
    const bool outermost = depth_ == 0 && delivered;
    // Taken before delivery because the receiver may not survive it. The class name is a pointer
    // into meta-object data, which outlives the instance; the object name belongs to the instance
    // and is therefore copied.
    const char* className = outermost ? receiver->metaObject()->className() : nullptr;
    const QString name = outermost ? receiver->objectName() : QString();
    const qint64 cpuStart = outermost ? threadCpuNs() : 0;
    ++depth_;
    const bool handled = QApplication::notify(receiver, event);
    --depth_;
    const qint64 end = nowNs();
    if (ended)
        ended(receiver, type, end);
    if (outermost)
        delivered({className, name, type}, start, end, threadCpuNs() - cpuStart);
    return handled;
}

// Each tick compares the time since the previous one with the period: with a period of 2 ms, ticks
// 17 ms apart mean the loop was held up for 15 ms. The lambda captures `this` without a context
// object, which holds because timer_ is a member and its connection ends with it.
LoopGaps::LoopGaps(int periodMs)
    : period_(qint64(periodMs) * 1'000'000) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(periodMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        const qint64 now = nowNs();
        const qint64 interval = now - last_;
        last_ = now;
        largest_ = std::max(largest_, interval - period_);
    });
}

// Resetting last_ keeps the time before the start out of the first interval. As largest_ begins at
// 0, a tick that comes early gives a negative gap and is ignored.
void LoopGaps::start() {
    largest_ = 0;
    last_ = nowNs();
    timer_.start();
}

// Call it once per start(): last_ is left as it is, so a second call would count the idle time
// since the last tick as a gap.
void LoopGaps::stop() {
    // The time since the last tick counts too: the loop may not have turned since.
    largest_ = std::max(largest_, nowNs() - last_ - period_);
    timer_.stop();
}

// The condition is tested before the first turn, so one that already holds returns true without
// running any event. The timeout is looked at only between turns; a single long event can
// therefore overrun it.
bool runUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.hasExpired(timeoutMs))
            return false;
        QEventLoop loop;
        // The loop is the timer's context, so a shot still pending when the loop object goes is
        // dropped with it.
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
        // Once the short loop has quit nothing else delivers the deferred deletes still queued, so
        // they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void runFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void keepRequestsLocal(const QHash<QString, quint16>& served) {
    // Qt takes ownership of the factory and deletes the one set before, so a second call replaces
    // the whole map instead of adding to it.
    QNetworkProxyFactory::setApplicationProxyFactory(new LocalRequestsOnly(served));
}

// The eight fixed fields are always there, so a count below 8 still describes eight. The rest are
// derived from their index alone, which makes the schema the same on every run.
Json generatedFieldSchema(int count) {
    Json fields = Json::parse(R"([
      {"name": "name", "label": "Product Name", "type": "char", "required": true, "order": 1},
      {"name": "list_price", "label": "Sales Price", "type": "monetary", "required": true,
       "order": 2, "defaultValue": 0},
      {"name": "categ_id", "label": "Product Category", "type": "many2one", "required": true,
       "order": 3, "defaultValue": 1, "options": [{"value": 1, "label": "All"},
       {"value": 2, "label": "All / Furniture"}, {"value": 3, "label": "All / Lighting"}]},
      {"name": "detailed_type", "label": "Product Type", "type": "selection", "required": true,
       "order": 4, "defaultValue": "consu", "options": [{"value": "consu", "label": "Consumable"},
       {"value": "service", "label": "Service"}, {"value": "product", "label": "Storable"}]},
      {"name": "description_sale", "label": "Sales Description", "type": "text", "order": 5},
      {"name": "default_code", "label": "Internal Reference", "type": "char", "order": 6},
      {"name": "image_1920", "label": "Image", "type": "binary", "order": 7},
      {"name": "barcode", "label": "Barcode", "type": "char", "optional": true, "order": 8}])");
    static const char* const words[] = {"Colour",   "Material", "Width",   "Height", "Depth",
                                        "Weight",   "Finish",   "Style",   "Season", "Origin",
                                        "Warranty", "Supplier", "Pattern", "Size",   "Capacity",
                                        "Voltage",  "Power",    "Fabric",  "Care",   "Collection"};
    static const char* const types[] = {"char",      "float",    "integer", "text",
                                        "selection", "many2one", "boolean", "date",
                                        "char",      "monetary", "html"};
    // Index 8, the first generated one, takes word 8 and type 8: a char field named x_season_8,
    // labelled "Season 1", with order 9. The index in the name keeps it unique when words repeat;
    // index 28 is "Season" again, labelled "Season 2". With 20 words and 11 types, a pairing
    // recurs only after 220 fields.
    for (int i = int(fields.size()); i < count; ++i) {
        const std::string word = words[i % std::size(words)];
        const std::string type = types[i % std::size(types)];
        Json field{{"name", "x_" + QString::fromStdString(word).toLower().toStdString() + "_" +
                                std::to_string(i)},
                   {"label", word + " " + std::to_string(i / int(std::size(words)) + 1)},
                   {"type", type},
                   {"order", i + 1}};
        if (i % 3 == 0)
            field["optional"] = true;
        if (type == "selection" || type == "many2one") {
            Json options = Json::array();
            // Gives 4 to 15 options depending on the index: field 15, a selection, gets 4 + 3 = 7.
            for (int option = 1; option <= 4 + i % 12; ++option)
                options.push_back(
                    {{"value", option}, {"label", word + " " + std::to_string(option)}});
            field["options"] = options;
        }
        fields.push_back(field);
    }
    return buildFieldSchema(fields);
}

// A smooth gradient alone would compress to very little, so noise is added to give the JPEG a more
// realistic size. The fixed seed yields the same noise on every run.
QString pictureBase64(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, side, side);
    gradient.setColorAt(0, QColor(0xC8, 0xA2, 0x76));
    gradient.setColorAt(1, QColor(0x4A, 0x37, 0x28));
    painter.fillRect(image.rect(), gradient);
    // The painter has to release the image before its pixels are written directly below.
    painter.end();
    QRandomGenerator random(7);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            // Ranges from -12 to 11. The same value is added to all three channels, so it changes
            // brightness far more than hue.
            const int grain = int(random.bounded(24)) - 12;
            const QColor colour(line[x]);
            line[x] = qRgb(std::clamp(colour.red() + grain, 0, 255),
                           std::clamp(colour.green() + grain, 0, 255),
                           std::clamp(colour.blue() + grain, 0, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return QString::fromLatin1(bytes.toBase64());
}

// Both figures stay 0 when the status file cannot be opened, so 0 means unknown rather than no
// memory.
Resident residentMemory() {
    QFile status(QStringLiteral("/proc/self/status"));
    Resident resident;
    if (!status.open(QIODevice::ReadOnly))
        return resident;
    // Files under /proc report a size of 0, which makes atEnd() unreliable; reading everything at
    // once avoids depending on it.
    for (const QByteArray& line : status.readAll().split('\n')) {
        // Collapses the padding, so "VmRSS:   5120 kB" splits into three parts and the second
        // gives 5120.
        const auto kib = [&line] { return line.simplified().split(' ').value(1).toLong(); };
        if (line.startsWith("VmRSS:"))
            resident.rss = kib();
        else if (line.startsWith("RssAnon:"))
            resident.anonymous = kib();
    }
    return resident;
}

// Interpolates between the two nearest ranks; `fraction` must lie between 0 and 1. For 10, 20, 30,
// 40 and 0.95 the position is 2.85, giving 30 + 10 * 0.85 = 38.5. The vector is a copy, so sorting
// leaves the caller's order alone.
double percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = fraction * double(values.size() - 1);
    const auto below = size_t(std::floor(at));
    // At fraction 1 the position is the last element, and the limit keeps the upper neighbour
    // inside the vector.
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

// The order matters: style, services, language and theme are in place and the user is signed in
// before the home page is pushed, so the page is built once in its final state.
BenchWorkspace::BenchWorkspace(const QUrl& service, const Json& fieldSchema, const QString& email,
                               const QString& password)
    : preferences_(std::make_shared<FakePreferenceStore>())
    , secure_(std::make_shared<FakeSecureStore>())
    , locator_(std::make_unique<ServiceLocator>())
    , fieldSchema_(fieldSchema) {
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    // QApplication takes ownership of the style.
    QApplication::setStyle(new AppStyle);
    // A returning user: the guided tour stays out of the way.
    preferences_->values.insert(QStringLiteral("tutorial_completed"), true);
    setupServiceLocatorWithBackend(*locator_,
                                   {.preferences = preferences_,
                                    .appInfo = std::make_shared<FakeAppInfo>(),
                                    .secureStore = secure_,
                                    .clipboard = std::make_shared<FakeClipboard>(),
                                    .scriptPages = std::make_shared<FakeScriptPageLoader>(),
                                    .urlLauncher = std::make_shared<FakeUrlLauncher>()},
                                   service);
    locator_->registerInstance(std::make_shared<AppSettings>(AppSettings{service, service}));
    auto locales = std::make_shared<LocaleProvider>(*preferences_);
    locales->setLocale(QLocale(QLocale::English));
    locator_->registerInstance(locales);
    auto themes = std::make_shared<ThemeProvider>(*preferences_);
    app_theme::apply(*application, themes->themeData());
    locator_->registerInstance(themes);
    runTask(locator_->get<BackendApiClient>().login(email, password, false));

    // Language and number formats are fixed to English, so the machine's own locale does not alter
    // texts or layout.
    window_.setProperty(AppLocalizations::scopeProperty(), QLocale(QLocale::English));
    window_.setLocale(QLocale(QLocale::English));
    auto* stack = new QStackedWidget;
    window_.setCentralWidget(stack);
    navigator_ = new Navigator(*stack, &window_);
    // An empty widget gives navigation to the login route a target without building a sign-in
    // page.
    navigator_->addRoute(routes::login, [] { return new QWidget; });
    // Builds the page from members, not from the constructor's parameters, because reopen() needs
    // this route again after the constructor has returned.
    navigator_->addRoute(routes::home, [this] {
        return new ProductPage(workspaceServices(*locator_), *navigator_, fieldSchema_,
                               std::nullopt);
    });
    // A fixed size keeps layout and painting work comparable between runs.
    window_.resize(1280, 800);
    window_.show();
    navigator_->push(routes::home);
    if (!QTest::qWaitForWindowExposed(&window_))
        qFatal("The workspace window was not shown");
    // The first frame's requests (user, CRM check, update check) are answered.
    runFor(500);
}

// Work under way gets a moment to end while everything still exists. window_ is declared after
// locator_ and so is destroyed first, which lets its widgets go before the services they use; keep
// that order.
BenchWorkspace::~BenchWorkspace() {
    window_.hide();
    runFor(200);
}

// The cast is unchecked and holds only while the home route is on show, since the login route's
// screen is a plain QWidget. Fetch the page again after reopen().
ProductPage& BenchWorkspace::page() {
    return *static_cast<ProductPage*>(navigator_->currentScreen());
}

ProductViewModel& BenchWorkspace::products() {
    return page().productModel();
}

ClipboardViewModel& BenchWorkspace::clipboard() {
    return locator_->get<ClipboardViewModel>();
}

// The old page lingers until deferred deletes run, so follow this with runFor() or runUntil()
// before measuring memory.
void BenchWorkspace::reopen() {
    navigator_->replaceAll(routes::home);
}

// Values enter as text, the price included, one updateField() call per field. The index becomes
// part of the name, so product 3 is "Oak chair 3" and products stay distinguishable.
void BenchWorkspace::fillProduct(int index, const QString& picture) {
    ProductViewModel& model = products();
    model.updateField(index, QStringLiteral("name"),
                      QStringLiteral("Oak chair %1").arg(index).toStdString());
    model.updateField(index, QStringLiteral("list_price"), "189.00");
    model.updateField(index, QStringLiteral("description_sale"),
                      "Solid oak frame, hand-woven paper cord seat, oiled finish.");
    model.updateField(index, QStringLiteral("image_1920"), picture.toStdString());
}

// A missing, null or non-string name counts as unnamed, as does an empty one.
bool BenchWorkspace::currentProductNamed() {
    const Json name = products().currentProduct().values.value("name", Json());
    return name.is_string() && !name.get<std::string>().empty();
}

// Looks the button up by object name among the window's descendants. A missing one ends the
// program, since later figures would measure nothing.
void BenchWorkspace::click(const char* name) {
    auto* button = find<QAbstractButton>(name);
    if (!button)
        qFatal("No button %s", name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void BenchWorkspace::dismissPopup() {
    if (auto* ok = find<QAbstractButton>("popupOk"))
        QTest::mouseClick(ok, Qt::LeftButton);
    // Runs whether or not a popup was found, giving the closing and what follows from it time to
    // finish.
    runFor(50);
}
