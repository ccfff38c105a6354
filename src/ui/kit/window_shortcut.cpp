/*
 * Makes window-wide shortcuts that check at each key press whether their owner may act, and
 * tooltip texts that name the keys.
 */
#include "window_shortcut.h"

#include "core/l10n/app_localizations.h"
#include "overlay_dialog.h"

#include <QShortcut>
#include <QWidget>

namespace {

// Searches the owner's whole window, at any depth. A dialog that exists but is hidden does not
// count.
bool dialogOpen(const QWidget& owner) {
    const QWidget* window = owner.window();
    for (const OverlayDialog* dialog : window->findChildren<OverlayDialog*>())
        if (dialog->isVisible())
            return true;
    return false;
}

} // namespace

QShortcut* windowShortcut(QWidget& owner, const QKeySequence& keys, std::function<void()> run) {
    auto* shortcut = new QShortcut(keys, &owner);
    shortcut->setContext(Qt::WindowShortcut);
    // The owner is the shortcut's parent and the connection's context, so `run` is not called once
    // the owner is gone.
    QObject::connect(shortcut, &QShortcut::activated, &owner, [&owner, run = std::move(run)] {
        if (owner.isVisible() && owner.isEnabled() && !dialogOpen(owner))
            run();
    });
    return shortcut;
}

QString withKeys(const QWidget& widget, const QString& tip, const QKeySequence& keys) {
    if (keys.isEmpty())
        return tip;
    return AppLocalizations::of(&widget).translate(
        QStringLiteral("tooltip_with_keys"),
        {{QStringLiteral("tip"), tip},
         {QStringLiteral("keys"), keys.toString(QKeySequence::NativeText)}});
}
