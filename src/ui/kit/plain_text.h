#pragma once

#include <QString>

class QLabel;
class QWidget;

// Texts from pages, language models, services and other people are shown as they are.
// A label left to guess would read such a text as markup and load what an <img> in it
// names (a local file, a FIFO that never ends), so every label of the interface is made
// here, reading its text literally; one that shows our own markup switches to rich
// text where it is made and escapes what it inserts.
QLabel* plainLabel(const QString& text = {}, QWidget* parent = nullptr);

// `text` as a tooltip shows it: tooltips read markup by themselves, so a text Qt would
// take for markup is escaped, its line breaks kept.
QString plainToolTip(const QString& text);
