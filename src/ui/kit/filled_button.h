#pragma once

class QColor;
class QPushButton;

// Fills a button with `colour` in place of the theme's, its text in the colour that reads
// on it.
void fillButton(QPushButton& button, const QColor& colour);
