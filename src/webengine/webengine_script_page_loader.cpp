#include "webengine_script_page_loader.h"

#include "core/async/delete_later.h"

#include <QCoro/QCoroSignal>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>

#include <memory>

// One evaluation: a page on a profile of its own, the time limit counted from the
// start and the pause after loading. It finishes once, with the script's answer or
// with nothing; the page and its profile are deleted before it says so.
class HiddenPageRun : public QObject {
    Q_OBJECT

public:
    HiddenPageRun(const QUrl& url, const QString& userAgent, const QString& script,
                  std::chrono::milliseconds settle, std::chrono::milliseconds limit)
        // Without a storage name the profile is off the record: cookies, cache and
        // history stay in memory and go with it.
        : profile_(new QWebEngineProfile)
        , page_(new QWebEnginePage(profile_))
        , script_(script)
        , settle_(settle) {
        profile_->setHttpUserAgent(userAgent);
        connect(page_, &QWebEnginePage::loadFinished, this, &HiddenPageRun::loaded);
        settleTimer_.setSingleShot(true);
        connect(&settleTimer_, &QTimer::timeout, this, &HiddenPageRun::evaluate);
        deadline_.setSingleShot(true);
        connect(&deadline_, &QTimer::timeout, this, &HiddenPageRun::close);
        deadline_.start(limit);
        page_->load(url);
    }
    ~HiddenPageRun() override {
        delete page_;
        delete profile_;
    }

    QWebEnginePage* page() const { return page_; }
    bool isClosed() const { return closed_; }
    const std::optional<QVariant>& answer() const { return answer_; }

    // Deletes the page and its profile now; an answer already given stays.
    void close() {
        if (closed_)
            return;
        closed_ = answered_ = true;
        settleTimer_.stop();
        deadline_.stop();
        // The page first: a profile must outlive its pages.
        delete page_;
        page_ = nullptr;
        delete profile_;
        profile_ = nullptr;
        Q_EMIT finished();
    }

Q_SIGNALS:
    void finished();

private:
    void loaded(bool ok) {
        // Only the first load counts: a page that goes on to another address
        // while settling is read as it is when the pause ends.
        if (loaded_)
            return;
        loaded_ = true;
        if (ok)
            settleTimer_.start(settle_);
        else
            conclude(std::nullopt);
    }

    void evaluate() {
        const QPointer<HiddenPageRun> run(this);
        // In a world of its own: it sees the page's document but not the page's
        // scripts, which could have replaced the built-ins it uses (JSON.stringify).
        page_->runJavaScript(
            script_, QWebEngineScript::ApplicationWorld, [run](const QVariant& result) {
                // A script that threw or answered nothing gives an invalid value.
                if (run)
                    run->conclude(result.isValid() ? std::optional(result) : std::nullopt);
            });
    }

    // Keeps the answer and closes in the next turn of the event loop: the page is
    // not deleted inside one of its own notifications.
    void conclude(std::optional<QVariant> answer) {
        if (answered_)
            return;
        answered_ = true;
        answer_ = std::move(answer);
        deadline_.stop();
        QMetaObject::invokeMethod(this, &HiddenPageRun::close, Qt::QueuedConnection);
    }

    QWebEngineProfile* profile_;
    QWebEnginePage* page_;
    QString script_;
    std::chrono::milliseconds settle_;
    QTimer settleTimer_;
    QTimer deadline_;
    std::optional<QVariant> answer_;
    bool loaded_ = false;
    bool answered_ = false;
    bool closed_ = false;
};

WebEngineScriptPageLoader::~WebEngineScriptPageLoader() {
    release();
}

QCoro::Task<std::optional<QVariant>> WebEngineScriptPageLoader::evaluateAfterLoad(
    const QUrl& url, const QString& userAgent, const QString& script,
    std::chrono::milliseconds settle, std::chrono::milliseconds limit) {
    // The run belongs to this task, which resumes inside the run's own signal:
    // hence deleted later. The loader may hold it only weakly, to end it early.
    const std::unique_ptr<HiddenPageRun, DeleteLater> run(
        new HiddenPageRun(url, userAgent, script, settle, limit));
    runs_.removeAll(nullptr);
    runs_.append(run.get());
    HiddenPageRun* const pending = run.get();
    co_await qCoro(pending, &HiddenPageRun::finished);
    // The loader may be gone by now: nothing of it is used after the wait.
    co_return pending->answer();
}

void WebEngineScriptPageLoader::release() {
    // Closing a run ends its task later, which never touches this list.
    for (const QPointer<HiddenPageRun>& run : std::as_const(runs_)) {
        if (run)
            run->close();
    }
    runs_.clear();
}

QWebEnginePage* WebEngineScriptPageLoader::currentPage() const {
    for (auto run = runs_.crbegin(); run != runs_.crend(); ++run) {
        if (*run && (*run)->page())
            return (*run)->page();
    }
    return nullptr;
}

#include "webengine_script_page_loader.moc"
