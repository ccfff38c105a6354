#pragma once

#include <QString>

class OverlayDialog;
class QWidget;

// What follows a click on the update's download button: whether the browser opened
// the address, and the address itself to copy, with a hint to paste it into a
// browser when none opened. Opens over the window of `parent` and returns at once.
OverlayDialog* showDownloadDialog(QWidget* parent, const QString& downloadUrl, bool opened);
