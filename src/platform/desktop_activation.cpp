/*
 * Turns the desktop's D-Bus calls into the one signal received, which carries an address or
 * nothing. registerOnSessionBus must succeed before calls can arrive under the program's name;
 * after that Open passes on addresses, while Activate and ActivateAction send the empty message.
 */
#include "desktop_activation.h"

#include "core/logging/log.h"
#include "instance_start.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

DesktopActivation::DesktopActivation(QObject* parent)
    : QObject(parent) {}

bool DesktopActivation::registerOnSessionBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCInfo(logMain) << "No session bus: the desktop reaches the program by its socket alone";
        return false;
    }
    // The object is registered before the name is claimed, so that a call sent as soon as the name
    // is owned finds it. Only slots marked Q_SCRIPTABLE are exported.
    if (!bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots)) {
        qCWarning(logMain).noquote()
            << "The desktop cannot reach the program:" << bus.lastError().message();
        return false;
    }
    // Only one program per user: the lock says so before this, the bus agrees.
    const auto reply =
        bus.interface()->registerService(serviceName, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    // Without queueing, a name already owned gives a different reply value at once instead of a
    // place in line.
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        qCWarning(logMain).noquote()
            << "The desktop cannot reach the program: the name" << serviceName << "is taken";
        bus.unregisterObject(objectPath);
        return false;
    }
    return true;
}

void DesktopActivation::Activate(const QVariantMap&) {
    Q_EMIT received({});
}

void DesktopActivation::Open(const QStringList& uris, const QVariantMap&) {
    bool any = false;
    for (const QString& uri : uris) {
        const QByteArray message = uri.toUtf8();
        // Measured in UTF-8 bytes, the form in which the message travels, not in characters.
        if (message.size() > InstanceStart::maxMessage) {
            qCWarning(logMain) << "Refused an address longer than the program reads";
            continue;
        }
        any = true;
        Q_EMIT received(message);
    }
    // An empty list, or one whose addresses were all refused, still acts like Activate, so the
    // desktop's call has an effect.
    if (!any)
        Q_EMIT received({});
}

// The action's name and parameters are ignored; every action acts like Activate.
void DesktopActivation::ActivateAction(const QString&, const QVariantList&, const QVariantMap&) {
    Q_EMIT received({});
}
