#pragma once

class OverlayDialog;
class QImage;
class QString;
class QWidget;

// A picture at full size over the window of `context`, as large as the window lets it
// be (never enlarged), under its name; Escape, Close or a click beside it closes it.
OverlayDialog* showPictureViewer(QWidget* context, const QImage& picture, const QString& name);
