#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

// The workspace's keyboard shortcuts: the platform's standard keys where there is one,
// our own for what only this program does. The help page lists them, the buttons'
// tooltips name them.
namespace workspace_keys {

QKeySequence clip();           // Save
QKeySequence clipAll();        // Ctrl+Shift+S
QKeySequence fetchSelected();  // Ctrl+D: the page address picked in the clipboard
QKeySequence addProduct();     // New
QKeySequence findField();      // Find
QKeySequence pauseClipboard(); // Ctrl+Shift+P
QKeySequence help();           // HelpContents

struct Listed {
    const char* key; // what it does, in the key table
    QKeySequence keys;
};
// Every shortcut with what it does, in the order the help page lists them.
QList<Listed> all();

} // namespace workspace_keys
