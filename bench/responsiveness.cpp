// How long the workspace leaves its event loop without an answer while it works:
// fetching the largest saved shop page of the corpus, saving 50 products, building
// and refilling the form of a 100-field schema, and typing into the form's field
// search. A 2 ms timer finds the longest pause; typing also gives the time from each
// key to the window painted again. Beside the wall time, the CPU time of the slowest
// event and of each keystroke tells the work apart from waiting for a busy machine.
// The stand-in service and the page run on a thread of their own, as a remote service
// would.
//   responsiveness [--corpus PAGES_TSV] [--stalls] [--only rules|model|saves|form|search]
//   (on an X display; see bench/responsiveness)

#include "core/clipboard/clipboard_item.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/products/product_view_model.h"
#include "page_job.h"
#include "standin_server.h"
#include "ui/kit/notice.h"
#include "ui/workspace/product_form.h"
#include "ui/workspace/product_page.h"
#include "workspace_bench.h"

#include <QAbstractButton>
#include <QHttpServer>
#include <QLineEdit>
#include <QMetaEnum>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <optional>

namespace {

// The stand-in service and a server of one saved page, on their own thread. The page
// answers at 127.0.0.1/page, and as the proxy of its own address (over plain HTTP),
// so that the rules of its shop apply.
class Peers {
public:
    // Starts the thread first and then creates both servers on it, since Qt objects belong to the
    // thread that makes them and sockets are served by that thread's event loop. The blocking call
    // returns only when both ports are set, so they can be read here at once.
    Peers(QByteArray page, const QUrl& address)
        : address_(address) {
        // For an https address a proxy is asked to open a tunnel; with http it is asked for the
        // page itself, which the route on the address's own path can answer.
        address_.setScheme(QStringLiteral("http"));
        context_.moveToThread(&thread_);
        thread_.start();
        onThread([this, page] {
            standin_ = new StandinServer({.dataDir = data_.path()});
            standinPort_ = standin_->listen(0);
            pages_ = new QHttpServer;
            for (const QString& path : {QStringLiteral("/page"), address_.path()})
                pages_->route(path, [page] { return QHttpServerResponse("text/html", page); });
            pagePort_ = pages_->listen(QHostAddress::LocalHost, 0);
        });
        if (standinPort_ == 0 || pagePort_ == 0)
            qFatal("The stand-in or the page server did not start");
    }
    // The servers are deleted on the thread they live on, and before quit(): once its event loop
    // has ended, a blocking call to the thread would wait for ever.
    ~Peers() {
        onThread([this] {
            delete pages_;
            delete standin_;
        });
        thread_.quit();
        thread_.wait();
    }

    QUrl service() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(standinPort_)); }
    QString localPage() const { return QStringLiteral("http://127.0.0.1:%1/page").arg(pagePort_); }
    QString pageAtItsAddress() const { return address_.toString(); }
    // For keepRequestsLocal(): the page's host and where it is served.
    QHash<QString, quint16> served() const { return {{address_.host(), pagePort_}}; }
    // The AI configuration of the account's company; returns the one before.
    Json setAiConfig(const QString& email, const Json& config) {
        Json before;
        // Reading the old configuration and setting the new one is a single call on the service's
        // thread, so no request is handled between the two. The references to locals hold because
        // the call blocks.
        onThread([&] {
            const QString company = standin_->accounts().userByEmail(email)->companyId;
            before = standin_->accounts().aiConfigOf(company);
            standin_->accounts().setAiConfig(company, config);
        });
        return before;
    }

private:
    // Runs the work on the servers' thread and waits for it, which lets callers capture locals by
    // reference. It must not be called from that thread itself, as the call would then wait for
    // its own end.
    template <class Work> void onThread(Work work) {
        QMetaObject::invokeMethod(&context_, work, Qt::BlockingQueuedConnection);
    }

    QUrl address_;
    QTemporaryDir data_;
    QThread thread_;
    // Serves only as the receiver that places onThread()'s calls on thread_. As a member declared
    // after the thread, it is destroyed before it, by which time the destructor has waited for the
    // thread to finish.
    QObject context_;
    StandinServer* standin_ = nullptr;
    QHttpServer* pages_ = nullptr;
    // Zero means not listening; the constructor ends the program if either port is still zero.
    quint16 standinPort_ = 0;
    quint16 pagePort_ = 0;
};

struct LargestPage {
    QString file;
    QUrl address;
    QByteArray bytes;
};

LargestPage largestPage(const QString& list) {
    LargestPage largest;
    for (const PageJob& job : readPageList(list)) {
        QByteArray bytes = readPageFile(*job.file);
        // The strict comparison keeps the first of several pages of equal size. An empty list
        // gives an empty page with no address.
        if (bytes.size() > largest.bytes.size())
            largest = {*job.file, QUrl(job.url), std::move(bytes)};
    }
    return largest;
}

// One row of the table: the largest pause of each measured run, the time of each
// item (a fetch, a save, a rebuild) and of each keystroke until painted.
struct Row {
    QString name;
    // finish() adds one entry here and one to cpu for each measured run. Clip All and typing are
    // one run each, however many products or keys they cover.
    std::vector<double> gaps = {};
    std::vector<double> cpu = {}; // the slowest event's CPU time of each run
    // Most cases time an item up to its result or its paint; typing() stores here the time until
    // each key press was handled, and the time until painted in keystrokes.
    std::vector<double> items = {};
    std::vector<double> keystrokes = {};
    std::vector<double> keystrokesCpu = {};
};

// What the event loop delivered slower than a frame, for --stalls.
struct Stall {
    QString what;
    // Wall time of the delivery. Read it against the CPU time: 40 ms with 3 ms of CPU was mostly
    // spent waiting.
    double ms;
    double cpuMs;
};

class Measurement {
public:
    // Installs the two hooks through which all event times arrive. They capture this object, so it
    // has to stay where it was built.
    Measurement(BenchApplication& application, BenchWorkspace& workspace, bool stalls)
        : workspace_(workspace)
        , stalls_(stalls) {
        application.ended = [this](const QObject* receiver, int type, qint64 end) {
            // The window paints its changed widgets while it handles UpdateRequest, so the end of
            // that event is when the new picture is ready. Paints are counted outside measured
            // runs too, as the waits compare counts.
            if (type == QEvent::UpdateRequest && receiver == &workspace_.window()) {
                lastPaint_ = end;
                lastPaintCpu_ = threadCpuNs();
                ++paints_;
            } else if (type == QEvent::KeyPress && receiver == search_) {
                keyHandled_ = end;
            }
        };
        application.delivered = [this](const BenchApplication::Delivery& delivery, qint64 start,
                                       qint64 end, qint64 cpu) {
            // Filling products and waiting for the window to settle happen outside begin() and
            // finish() and are not held against a case.
            if (!measuring_)
                return;
            // Taken before the limit below, so the slowest CPU time is known even for a run in
            // which no event took as long as a frame.
            slowestCpu_ = std::max(slowestCpu_, cpu);
            // The times are in nanoseconds: 16 ms, about one frame at 60 Hz.
            if (end - start < 16'000'000)
                return;
            // valueToKey() gives null for a type without a name in the enum, such as one
            // registered at run time.
            const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(delivery.type);
            stallList_.push_back({QStringLiteral("%1 to %2 \"%3\"")
                                      .arg(QLatin1String(type ? type : "event"),
                                           QLatin1String(delivery.className), delivery.objectName),
                                  toMs(end - start), toMs(cpu)});
        };
    }

    // main() takes the name of the last row for noteStalls(), so each case adds its row before it
    // returns.
    std::vector<Row> rows;

    void fetches(Peers& peers, const QString& email, const QString& name, const QString& page,
                 bool byModel, int count) {
        // To measure the rules, the company's AI configuration is switched off for the length of
        // the case and put back at its end. For the model it is left as it stands.
        const Json before = byModel ? Json() : peers.setAiConfig(email, Json{{"enabled", false}});
        Row row{name};
        ClipboardViewModel& clipboard = workspace_.clipboard();
        for (int i = 0; i < count; ++i) {
            // Each run starts from a clipboard that holds just this page; the wait after it keeps
            // the work of showing the new entry out of the measurement.
            clipboard.clearAllClipboardItems();
            clipboard.addClipboardItem(ClipboardItem::fromText(page));
            runFor(200);
            QAbstractButton* fetch =
                workspace_.window()
                    .findChildren<QAbstractButton*>(QStringLiteral("fetchButton"))
                    .value(0);
            // The end of a fetch is seen by a notice being there, so one left from the run before
            // would end the wait at once. The list is a copy, which allows deleting while going
            // through it.
            for (Notice* notice : noticesShown())
                delete notice;
            begin();
            const qint64 start = nowNs();
            QTest::mouseClick(fetch, Qt::LeftButton);
            // Any notice ends the wait, whatever it says. The product name printed at the end
            // shows what the fetches brought.
            if (!runUntil([this] { return !noticesShown().isEmpty(); }))
                qFatal("A fetch did not end");
            // Taken before the extra wait, so the 200 ms do not count in the item's time, while a
            // pause in painting the notice still counts as a gap.
            const qint64 end = nowNs();
            runFor(200); // the notice is painted
            finish(row);
            row.items.push_back(toMs(end - start));
        }
        const auto& values = workspace_.products().currentProduct().values;
        std::printf("  %s: %zu clipboard entries, name \"%s\"\n", qPrintable(row.name),
                    clipboard.clipboardItems().size(),
                    values.value("name", Json("")).dump().substr(0, 60).c_str());
        if (!byModel)
            peers.setAiConfig(email, before);
        rows.push_back(std::move(row));
    }

    // Clip, product after product, then Clip All over as many.
    void saves(int count) {
        const QString picture = pictureBase64(800);
        // Base64 holds three bytes in four characters: 4096 characters are 3 KiB.
        std::printf("  each product holds a %lld KiB picture\n",
                    static_cast<long long>(picture.size() * 3 / 4 / 1024));
        ProductViewModel& products = workspace_.products();
        Row single{QStringLiteral("save %1 products, Clip one by one").arg(count)};
        for (int i = 0; i < count; ++i) {
            workspace_.fillProduct(products.currentProductIndex(), picture);
            runFor(50);
            begin();
            const qint64 start = nowNs();
            workspace_.click("saveButton");
            // fillProduct() has given the current product a name, so the save is over when the
            // current product has none.
            if (!runUntil([&] { return !workspace_.currentProductNamed(); }))
                qFatal("A save did not end");
            const qint64 end = nowNs();
            runFor(100);
            finish(single);
            single.items.push_back(toMs(end - start));
            // Done after finish(), so closing the popup is not part of the measured run.
            workspace_.dismissPopup();
        }
        rows.push_back(std::move(single));

        // The product left by the loop above becomes the first, and count - 1 more are added, so
        // the indexes run from 0 to count - 1.
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                products.addProduct();
            workspace_.fillProduct(i, picture);
        }
        runFor(300);
        Row all{QStringLiteral("save %1 products, Clip All").arg(count)};
        begin();
        const qint64 start = nowNs();
        workspace_.click("saveAllButton");
        // The list is back to one product when all are saved. This needs a count above one, or the
        // wait would be over before it began.
        if (!runUntil([&] { return products.products().size() == 1; }))
            qFatal("Clip All did not end");
        const qint64 end = nowNs();
        runFor(200);
        finish(all);
        // One figure for the whole batch, shared out: 50 products in 2000 ms are noted as 40 ms
        // each.
        all.items.push_back(toMs(end - start) / count);
        workspace_.dismissPopup();
        rows.push_back(std::move(all));
    }

    // A new visit builds the form; choosing another product fills it again.
    void rebuilds(int visits, int switches) {
        Row open{QStringLiteral("open the workspace (form of 100 fields)")};
        for (int i = 0; i < visits; ++i) {
            // Stays -1 until the queued call has run, so a paint that comes before the workspace
            // is reopened does not end the wait.
            int paints = -1;
            begin();
            const qint64 start = nowNs();
            // As a click would, from the event loop.
            QMetaObject::invokeMethod(
                &workspace_.window(),
                [this, &paints] {
                    // The count is read after reopen(), so paints made during the call are not
                    // taken for the first paint of the new form.
                    workspace_.reopen();
                    paints = paints_;
                },
                Qt::QueuedConnection);
            if (!runUntil([&] { return paints >= 0 && paints_ > paints; }))
                qFatal("The workspace was not painted");
            // The time noted by the hook when the paint ended, and not the later moment at which
            // runUntil() saw it.
            const qint64 end = lastPaint_;
            runFor(300);
            finish(open);
            open.items.push_back(toMs(end - start));
        }
        rows.push_back(std::move(open));

        ProductViewModel& products = workspace_.products();
        // Fills the first two products in every field, with values that depend on the index, so
        // that changing between them gives the form something to rewrite.
        for (int index : {0, 1}) {
            if (index > 0)
                products.addProduct();
            for (const auto& [key, entry] : products.fieldSchema().items())
                products.updateField(index, QString::fromStdString(key), sampleValue(entry, index));
        }
        runFor(300);
        Row refill{QStringLiteral("choose another product (100 fields filled)")};
        for (int i = 0; i < switches; ++i) {
            const auto cards =
                workspace_.window().findChildren<QWidget*>(QStringLiteral("productCard"));
            // The card of the product that is not current, so each click changes the product: from
            // 0 to 1, then back to 0. The cards are looked up again for each click.
            QWidget* other = cards.value(products.currentProductIndex() == 0 ? 1 : 0);
            const int paints = paints_;
            begin();
            const qint64 start = nowNs();
            QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(20, 20));
            if (!runUntil([&] { return paints_ > paints; }))
                qFatal("The form was not painted");
            const qint64 end = lastPaint_;
            runFor(150);
            finish(refill);
            refill.items.push_back(toMs(end - start));
        }
        rows.push_back(std::move(refill));
    }

    // Keys posted to the field search as a quick typist types them, 120 ms apart.
    void typing(int rounds) {
        auto* form = workspace_.page().findChild<ProductForm*>();
        QLineEdit* search = &form->searchBox();
        // Tells the hook whose key presses to time. It is reset at the end, so later key presses
        // are not matched against this field.
        search_ = search;
        search->setFocus();
        runFor(200);
        Row row{QStringLiteral("type into the field search (100 fields)")};
        std::vector<double> handled;
        begin();
        for (int round = 0; round < rounds; ++round) {
            // Each word is typed and then erased, so the next one starts from an empty field. Both
            // have six characters, which makes 12 keys a word and 24 a round.
            for (const QString& word : {QStringLiteral("colour"), QStringLiteral("size 2")}) {
                std::vector<std::pair<int, QString>> keys;
                for (const QChar c : word)
                    keys.emplace_back(keyOf(c), QString(c));
                for (qsizetype i = 0; i < word.size(); ++i)
                    keys.emplace_back(int(Qt::Key_Backspace), QString());
                for (const auto& [key, text] : keys) {
                    const int paints = paints_;
                    // Zero stands for a key not yet handled; the hook replaces it with the time
                    // the press ended.
                    keyHandled_ = 0;
                    const qint64 posted = nowNs();
                    const qint64 postedCpu = threadCpuNs();
                    // Posted and not sent, so the time a key waits in the queue behind other
                    // events counts as well. The event queue takes ownership of both events.
                    QCoreApplication::postEvent(
                        search, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
                    QCoreApplication::postEvent(
                        search, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
                    // Both are needed: a paint alone may come before the key was handled, and a
                    // handled key is not yet visible.
                    if (!runUntil([&] { return keyHandled_ != 0 && paints_ > paints; }))
                        qFatal("A key was not answered");
                    row.keystrokes.push_back(toMs(lastPaint_ - posted));
                    // CPU time used by this thread from posting the key to the end of the paint,
                    // which leaves out the time it slept or waited for a processor.
                    row.keystrokesCpu.push_back(toMs(lastPaintCpu_ - postedCpu));
                    handled.push_back(toMs(keyHandled_ - posted));
                    // The pace counts from the posting: a key answered after 30 ms is followed by
                    // 90 ms of waiting, and one that took longer than 120 ms by the next key at
                    // once.
                    const qint64 next = posted + 120'000'000;
                    runUntil([next] { return nowNs() >= next; });
                }
            }
        }
        finish(row);
        row.items = handled;
        search->clear();
        search_ = nullptr;
        rows.push_back(std::move(row));
    }

    void print() const {
        std::printf("\n| case | runs | largest gap ms | gap per run, median / p90 ms | slowest "
                    "event, CPU ms | time per item, median / p90 ms | keystroke to painted, "
                    "median / p90 / max ms | the same in CPU ms |\n"
                    "|---|---|---|---|---|---|---|---|\n");
        // A single value is printed alone, since its median and 90th percentile would be the same;
        // a case without values gets a dash.
        const auto pair = [](const std::vector<double>& values) {
            if (values.size() == 1)
                return QString::number(values[0], 'f', 1);
            return values.empty() ? QStringLiteral("–")
                                  : QStringLiteral("%1 / %2")
                                        .arg(percentile(values, 0.5), 0, 'f', 1)
                                        .arg(percentile(values, 0.9), 0, 'f', 1);
        };
        const auto triple = [](const std::vector<double>& values) {
            return values.empty() ? QStringLiteral("–")
                                  : QStringLiteral("%1 / %2 / %3")
                                        .arg(percentile(values, 0.5), 0, 'f', 1)
                                        .arg(percentile(values, 0.9), 0, 'f', 1)
                                        .arg(percentile(values, 1.0), 0, 'f', 1);
        };
        for (const Row& row : rows) {
            std::printf("| %s | %zu | %.1f | %s | %.1f | %s | %s | %s |\n", qPrintable(row.name),
                        std::max(row.gaps.size(), row.keystrokes.size()), percentile(row.gaps, 1.0),
                        qPrintable(pair(row.gaps)), percentile(row.cpu, 1.0),
                        qPrintable(pair(row.items)), qPrintable(triple(row.keystrokes)),
                        qPrintable(triple(row.keystrokesCpu)));
        }
        if (!stalls_)
            return;
        std::printf("\nslowest deliveries of the event loop per case (over 16 ms):\n");
        for (const auto& [name, list] : stallsByCase_) {
            std::printf("  %s:\n", qPrintable(name));
            for (const Stall& stall : list)
                std::printf("    %6.1f ms (CPU %6.1f ms)  %s\n", stall.ms, stall.cpuMs,
                            qPrintable(stall.what));
        }
    }

    // Files the slowest stalls since the last call under this name and empties the list. It has to
    // follow each case or group, or the stalls would be counted with the next one.
    void noteStalls(const QString& name) {
        std::vector<Stall> slowest = stallList_;
        std::sort(slowest.begin(), slowest.end(),
                  [](const Stall& a, const Stall& b) { return a.ms > b.ms; });
        // Keeps six at most; the minimum makes sure that a shorter list is not filled up with
        // empty entries.
        slowest.resize(std::min<size_t>(slowest.size(), 6));
        stallsByCase_.emplace_back(name, slowest);
        stallList_.clear();
    }

private:
    // Clears what the last run left and opens the measurement; each call is paired with a
    // finish(), which closes it and files the results in a row.
    void begin() {
        measuring_ = true;
        slowestCpu_ = 0;
        gaps_.start();
    }
    void finish(Row& row) {
        // The gap timer stops first, so the bookkeeping below is not seen as a pause.
        gaps_.stop();
        measuring_ = false;
        row.gaps.push_back(gaps_.largestMs());
        row.cpu.push_back(toMs(slowestCpu_));
    }
    QList<Notice*> noticesShown() const {
        // Only direct children of the window are searched, so a notice placed deeper in the widget
        // tree is not found.
        return workspace_.window().findChildren<Notice*>(QString(), Qt::FindDirectChildrenOnly);
    }
    static int keyOf(QChar c) {
        // Offsets from the first key of each range: '7' is Key_0 + 7 and 'c' is Key_A + 2. This
        // holds for the plain letters a to z; what is neither letter nor digit is sent as a space.
        if (c.isDigit())
            return Qt::Key_0 + c.digitValue();
        if (c.isLetter())
            return Qt::Key_A + (c.toLower().unicode() - 'a');
        return Qt::Key_Space;
    }
    // Picks a value that fits the field's type and, where it can, differs between products:
    // numbers are the texts 12 and 13, dates the first and second of the month. The date pattern
    // has room for one digit, so the index must stay below 9.
    static Json sampleValue(const Json& entry, int index) {
        const std::string type = entry.value("type", std::string());
        if (type == "binary")
            return Json();
        if (type == "many2one" || type == "selection") {
            // The choices are read from "options", or from "selection" when that is absent. The
            // last one is taken for every product, and null if there are none.
            const Json options = entry.value("options", entry.value("selection", Json::array()));
            return options.empty() ? Json() : options.back().value("value", Json());
        }
        if (type == "boolean")
            return index == 0;
        if (type == "float" || type == "monetary" || type == "integer")
            return std::to_string(12 + index);
        if (type == "date")
            return "2026-05-0" + std::to_string(index + 1);
        return "Value " + std::to_string(index) + " of " + entry.value("string", std::string());
    }

    BenchWorkspace& workspace_;
    bool stalls_;
    LoopGaps gaps_;
    bool measuring_ = false;
    // Only ever counts up; each wait remembers the count before its action and looks for a higher
    // one.
    int paints_ = 0;
    qint64 lastPaint_ = 0;
    qint64 lastPaintCpu_ = 0;
    qint64 slowestCpu_ = 0;
    qint64 keyHandled_ = 0;
    QObject* search_ = nullptr;
    std::vector<Stall> stallList_;
    std::vector<std::pair<QString, std::vector<Stall>>> stallsByCase_;
};

} // namespace

int main(int argc, char* argv[]) {
    BenchApplication application(argc, argv);
    // Line buffering brings each line out as it is finished, also into a file, so the lines before
    // a qFatal() are not lost.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype corpusAt = arguments.indexOf(QStringLiteral("--corpus"));
    // Position 0 is the program's own name and -1 means not given, so only a position above zero
    // counts.
    const QString list = corpusAt > 0
                             ? arguments.value(corpusAt + 1)
                             : QStringLiteral(TROVIQUE_SOURCE_DIR "/../shared/corpus/pages.tsv");
    const bool stalls = arguments.contains(QStringLiteral("--stalls"));

    const LargestPage page = largestPage(list);
    std::printf("largest page: %s, %lld bytes, from %s\n", qPrintable(page.file),
                static_cast<long long>(page.bytes.size()), qPrintable(page.address.toString()));
    Peers peers(page.bytes, page.address);
    // Comes after the servers have their ports and before the workspace is built, so the
    // workspace's first requests are already kept local.
    keepRequestsLocal(peers.served());
    const QString email = QStringLiteral("admin@demo.test");
    BenchWorkspace workspace(peers.service(), generatedFieldSchema(100), email,
                             QStringLiteral("demo-admin-1"));
    Measurement measure(application, workspace, stalls);

    // --only GROUP runs one group, for a profiler: rules, model, saves, form or search.
    const qsizetype onlyAt = arguments.indexOf(QStringLiteral("--only"));
    const QString only = onlyAt > 0 ? arguments.value(onlyAt + 1) : QString();
    const auto wanted = [&only](const char* group) {
        // Without --only each group runs; a name that matches no group runs none and leaves the
        // table empty.
        return only.isEmpty() || only == QLatin1String(group);
    };
    if (wanted("rules")) {
        measure.fetches(
            peers, email,
            QStringLiteral("fetch by the rules, page at its address (%1)").arg(page.address.host()),
            peers.pageAtItsAddress(), false, 5);
        measure.noteStalls(measure.rows.back().name);
        measure.fetches(peers, email,
                        QStringLiteral("fetch by the rules, the same page at 127.0.0.1"),
                        peers.localPage(), false, 5);
        measure.noteStalls(measure.rows.back().name);
    }
    if (wanted("model")) {
        measure.fetches(peers, email,
                        QStringLiteral("fetch by the stand-in's language model, page at its "
                                       "address"),
                        peers.pageAtItsAddress(), true, 5);
        measure.noteStalls(measure.rows.back().name);
    }
    if (wanted("saves")) {
        measure.saves(50);
        measure.noteStalls(QStringLiteral("saves"));
    }
    if (wanted("form")) {
        // Counts on a single product at the start, to which it adds the second; saves() leaves
        // just one.
        measure.rebuilds(5, 10);
        measure.noteStalls(QStringLiteral("open and refill"));
    }
    if (wanted("search")) {
        measure.typing(2);
        measure.noteStalls(measure.rows.back().name);
    }
    measure.print();
    return 0;
}
