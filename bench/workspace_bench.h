#pragma once

// What the workspace measurements share: the application object that sees every
// event, a timer that finds the longest time the event loop did not answer, and the
// workspace of a signed-in user in a window of its own, built as the widget tests
// build it (the application's services over in-memory ports) against a stand-in.

#include "extract/json.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMainWindow>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class ClipboardViewModel;
class FakePreferenceStore;
class FakeSecureStore;
class Navigator;
class ProductPage;
class ProductViewModel;
class ServiceLocator;

// Nanoseconds since the program started, on one clock for every measurement.
qint64 nowNs();
// The CPU time of the calling thread in nanoseconds: what the work itself cost, however
// busy the machine is.
qint64 threadCpuNs();
inline double toMs(qint64 nanoseconds) {
    return double(nanoseconds) / 1e6;
}

// A QApplication that tells how long each event took that the event loop itself
// delivered (not one sent from inside another), and when any event ended.
class BenchApplication : public QApplication {
public:
    BenchApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    struct Delivery {
        const char* className;
        QString objectName;
        int type;
    };
    // An event the loop delivered on this thread, with its start, end and CPU time.
    std::function<void(const Delivery&, qint64 start, qint64 end, qint64 cpu)> delivered;
    // Any event once its receiver had it, at whatever depth; the receiver may be gone.
    std::function<void(const QObject*, int type, qint64 end)> ended;

private:
    int depth_ = 0;
};

// The longest time between two turns of the event loop while it runs: a precise
// timer of a short period, the largest interval between its ticks less the period.
class LoopGaps {
public:
    explicit LoopGaps(int periodMs = 2);

    void start();
    void stop();
    double largestMs() const { return toMs(largest_); }

private:
    QTimer timer_;
    qint64 period_;
    qint64 last_ = 0;
    qint64 largest_ = 0;
};

// Runs the event loop until `done` holds or the time is up; deferred deletes run too.
bool runUntil(const std::function<bool()>& done, int timeoutMs = 60'000);
// Runs the event loop for a while.
void runFor(int milliseconds);

// Every request to another host than 127.0.0.1 fails at once (a closed local proxy):
// the pictures of a saved shop page must not be fetched from the internet. Requests to
// the hosts named go through the local HTTP proxy on the given port instead (a saved
// page served at its own address).
void keepRequestsLocal(const QHash<QString, quint16>& served = {});

// A company's field schema of `count` fields of every type the form knows, as the
// service describes it and as the workspace receives it.
Json generatedFieldSchema(int count);

// A photo-like JPEG picture, Base64-encoded as a picture field holds it.
QString pictureBase64(int side);

// VmRSS and RssAnon of this process, in KiB.
struct Resident {
    long rss = 0;
    long anonymous = 0;
};
Resident residentMemory();

double percentile(std::vector<double> values, double fraction);

// A signed-in user's workspace with the given schema, saving to the Trovique service.
class BenchWorkspace {
public:
    BenchWorkspace(const QUrl& service, const Json& fieldSchema, const QString& email,
                   const QString& password);
    ~BenchWorkspace();

    QMainWindow& window() { return window_; }
    ProductPage& page();
    ProductViewModel& products();
    ClipboardViewModel& clipboard();
    // The workspace as a new visit shows it: a new page, the old one deleted later.
    void reopen();
    // Fills a product's name, price, description and picture, as a fetch would.
    void fillProduct(int index, const QString& picture);
    // Whether the product shown has a name (a saved one leaves for an empty one).
    bool currentProductNamed();
    void click(const char* name);
    // Closes the popup on show, if any.
    void dismissPopup();

    template <class Widget = QWidget> Widget* find(const char* name) const {
        return window_.findChild<Widget*>(QLatin1String(name));
    }

private:
    std::shared_ptr<FakePreferenceStore> preferences_;
    std::shared_ptr<FakeSecureStore> secure_;
    std::unique_ptr<ServiceLocator> locator_;
    Json fieldSchema_;
    QMainWindow window_;
    Navigator* navigator_ = nullptr;
};
