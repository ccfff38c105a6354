/*
 * Builds the workspace's key sequences on demand. Standard actions go through one lookup that
 * takes the platform's first binding, while the others are spelled out as fixed combinations. The
 * listing calls the same functions, so a changed key appears there without a second edit.
 */
#include "workspace_keys.h"

namespace workspace_keys {

namespace {

// The first of the platform's keys for a standard action.
QKeySequence standard(QKeySequence::StandardKey key) {
    const QList<QKeySequence> bound = QKeySequence::keyBindings(key);
    // Without a binding on this platform the sequence is empty; `front` must not be called on an
    // empty list.
    return bound.isEmpty() ? QKeySequence() : bound.front();
}

} // namespace

QKeySequence clip() {
    return standard(QKeySequence::Save);
}

QKeySequence clipAll() {
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
}

QKeySequence fetchSelected() {
    return QKeySequence(Qt::CTRL | Qt::Key_D);
}

QKeySequence addProduct() {
    return standard(QKeySequence::New);
}

QKeySequence findField() {
    return standard(QKeySequence::Find);
}

QKeySequence pauseClipboard() {
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
}

QKeySequence help() {
    return standard(QKeySequence::HelpContents);
}

QList<Listed> all() {
    return {{"shortcut_clip", clip()},
            {"shortcut_clip_all", clipAll()},
            {"shortcut_fetch", fetchSelected()},
            {"shortcut_add_product", addProduct()},
            {"shortcut_find_field", findField()},
            {"shortcut_pause_clipboard", pauseClipboard()},
            {"shortcut_help", help()}};
}

} // namespace workspace_keys
