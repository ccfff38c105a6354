/*
 * Reads and writes one boolean preference through the store, and turns a Failure from either call
 * into a log warning instead of passing it on.
 */
#include "tutorial_service.h"

#include "core/errors/failure.h"
#include "core/logging/log.h"
#include "core/ports/preference_store.h"

namespace {
const QString completedKey = QStringLiteral("tutorial_completed");
} // namespace

// Keeps a reference, so the store must outlive the service.
TutorialService::TutorialService(PreferenceStore& preferences)
    : preferences_(preferences) {}

bool TutorialService::isTutorialCompleted() const {
    try {
        return preferences_.value(completedKey).toBool();
    } catch (const Failure& failure) {
        qCWarning(logMain).noquote() << "Cannot read the tour's completion:" << failure.text();
        return false;
    }
}

void TutorialService::markTutorialCompleted() {
    try {
        preferences_.setValue(completedKey, true);
    } catch (const Failure& failure) {
        qCWarning(logMain).noquote() << "Cannot store the tour's completion:" << failure.text();
    }
}
