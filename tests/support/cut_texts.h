#pragma once

#include <QStringList>

class QWidget;

// The texts of `root`'s shown labels and buttons that do not fit where they stand:
// a line wider than its label, a word wider than its wrapping label (it would break
// inside the word), wrapped lines taller than the label, a button narrower than its
// words, a label that shortens its text with an ellipsis cutting a word that had a
// line of its own. Each entry names the widget and its text.
QStringList cutTexts(const QWidget& root);
