#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <map>
#include <memory>

// The sign-ins that wait for the user's browser to hand back their callback address
// (trovique://…?code=…&state=…), by the state each sent out. A callback is taken
// only by the sign-in whose state it carries, once, while that one waits: a forged,
// replayed, late or cancelled one changes nothing and leaves a log line.
class CallbackWaits : public QObject {
    Q_OBJECT

public:
    explicit CallbackWaits(QObject* parent = nullptr);
    ~CallbackWaits() override;

    // The callback of the sign-in that sent `state`, under `scheme`. Throws Failure
    // saying "cancelled" when `cancel` ends it, or "timed out" when `limit` passes.
    QCoro::Task<QUrl> wait(QString scheme, QString state, std::chrono::milliseconds limit);
    void cancel(const QString& state);
    // Ends every wait, as cancelled: at the program's end.
    void endAll();
    // An address handed over (by a second start of the program). Whether a waiting
    // sign-in took it.
    bool offer(const QUrl& address);

private:
    struct Waiting;
    std::map<QString, std::shared_ptr<Waiting>> waiting_;
};
