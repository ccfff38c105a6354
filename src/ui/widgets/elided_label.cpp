#include "elided_label.h"

#include <QEvent>
#include <QRegularExpression>
#include <QTextLayout>

ElidedLabel::ElidedLabel(int maxLines, QWidget* parent)
    : QLabel(parent)
    , maxLines_(std::max(1, maxLines)) {
    // Ignoring the width hint keeps a long text from widening the layout.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::setFullText(const QString& text) {
    fullText_ = text;
    breakText();
}

// As high as its lines; the width is whatever the layout gives.
QSize ElidedLabel::sizeHint() const {
    const int lines = std::max<int>(1, static_cast<int>(text().count(QLatin1Char('\n'))) + 1);
    return {fontMetrics().averageCharWidth() * 12, lines * fontMetrics().lineSpacing() + 2};
}

QSize ElidedLabel::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void ElidedLabel::breakText() {
    const int width = std::max(40, contentsRect().width());
    const QFontMetrics metrics(font());
    // Runs of breakable spaces become one; no-break spaces (French typography, a number
    // and its unit) stay, so that no line breaks at them.
    static const QRegularExpression breakable(QStringLiteral("[ \\t\\r\\n]+"));
    const QString flat = QString(fullText_).replace(breakable, QStringLiteral(" ")).trimmed();
    QTextLayout layout(flat, font());
    QTextOption option;
    // Lines break between words only: a word wider than the label ends the text with
    // an ellipsis rather than losing its last letters to the next line.
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    int start = 0;
    layout.beginLayout();
    while (lines.size() < maxLines_ - 1) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (line.naturalTextWidth() > width)
            break;
        start = line.textStart() + line.textLength();
        lines.append(flat.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    const QString rest = flat.mid(start).trimmed();
    if (!rest.isEmpty() || lines.isEmpty())
        lines.append(metrics.elidedText(rest, Qt::ElideRight, width));
    const QString shown = lines.join(QLatin1Char('\n'));
    if (shown != text()) {
        setText(shown);
        updateGeometry();
    }
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    breakText();
}

void ElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        breakText();
}
