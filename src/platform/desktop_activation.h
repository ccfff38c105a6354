#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

// The program as the desktop reaches it by D-Bus activation (the desktop entry's
// DBusActivatable=true): the org.freedesktop.Application interface under the
// application's own name on the user's session bus. The browser's trovique: address
// comes through Open, never on a command line that every local user can read; a
// desktop that cannot activate starts `trovique %u`, whose address InstanceStart hands
// over.
class DesktopActivation : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    static inline const QString serviceName = QStringLiteral("com.trovique.Trovique");
    static inline const QString objectPath = QStringLiteral("/com/trovique/Trovique");

    explicit DesktopActivation(QObject* parent = nullptr);
    // Takes the name and serves the interface; false, with a log line, when the session
    // bus cannot be reached or the name is taken.
    bool registerOnSessionBus();

public Q_SLOTS:
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData);
    Q_SCRIPTABLE void ActivateAction(const QString& actionName, const QVariantList& parameter,
                                     const QVariantMap& platformData);

Q_SIGNALS:
    // As InstanceChannel tells it: an address, or nothing ("show yourself").
    void received(const QByteArray& message);
};
