/*
 * Measures the labels and buttons below a root widget against the size they have now and describes
 * those whose text does not fit. Labels that shorten their own text are judged by what the
 * shortening left, other labels by font metrics, and buttons by their size hint. Nothing is laid
 * out here, so the root must already have the size under test.
 */
#include "cut_texts.h"

#include "ui/widgets/elided_label.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

namespace {

QString named(const QWidget& widget, const QString& text) {
    return QStringLiteral("%1 (%2): \"%3\"")
        .arg(widget.objectName(), QString::fromLatin1(widget.metaObject()->className()), text);
}

// Why a label's text does not fit, or nothing.
QString labelFault(const QLabel& label) {
    const QString text = label.text();
    // The margin is taken off both sides and the indent off one: contents 200 wide with margin 4
    // and indent 10 leave 182 for text.
    const int width = label.contentsRect().width() - 2 * label.margin() - label.indent();
    const QFontMetrics metrics = label.fontMetrics();
    if (!label.wordWrap()) {
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (metrics.horizontalAdvance(line) > width)
                return QStringLiteral("line wider than its label");
        return {};
    }
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    for (const QString& word : text.split(spaces, Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > width)
            return QStringLiteral("word wider than its label");
    // Reached only when each word fits, so too little height here comes from the number of wrapped
    // lines.
    if (label.heightForWidth(label.width()) > label.height())
        return QStringLiteral("lines taller than their label");
    return {};
}

// Whether a label that shortens its text gave its last word a line of its own and still
// cut it: a word wider than the label (a long text losing its last words is no fault).
bool cutsAWord(const ElidedLabel& label) {
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QString shown = label.text();
    if (!shown.endsWith(QChar(0x2026)))
        return false;
    shown.chop(1);
    const QStringList words = label.fullText().split(spaces, Qt::SkipEmptyParts);
    const QStringList kept = shown.split(spaces, Qt::SkipEmptyParts);
    const QString lastLine = shown.mid(shown.lastIndexOf(QLatin1Char('\n')) + 1).trimmed();
    // Equal word counts mean that only the last word lost letters. "Save changes" shown as
    // "Save\nchan…" keeps two of two words, "chan" differs from "changes" and stands alone on its
    // line, so it counts. "Save chan…" on one line does not, nor does "Save…", which keeps one
    // word of two.
    return !kept.isEmpty() && kept.size() == words.size() && kept.last() != words.last() &&
           !lastLine.contains(QLatin1Char(' '));
}

} // namespace

QStringList cutTexts(const QWidget& root) {
    QStringList cut;
    const auto shown = [&root](const QWidget& widget) {
        // Visibility is asked relative to the root, so a root that is not itself on screen can
        // still be examined.
        return widget.isVisibleTo(&root) && widget.width() > 0 && widget.height() > 0;
    };
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        // A rich text label's text() includes its markup, whose measured width would say nothing
        // about the words drawn.
        if (!shown(*label) || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        if (const auto* elided = qobject_cast<const ElidedLabel*>(label)) {
            if (cutsAWord(*elided))
                cut << named(*label, elided->fullText()) + QStringLiteral(" - a word cut short");
            continue;
        }
        if (const QString fault = labelFault(*label); !fault.isEmpty())
            cut << named(*label, label->text()) + QStringLiteral(" - ") + fault;
    }
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        if (!shown(*button) || button->text().isEmpty())
            continue;
        // A tool button showing its icon only has its text as a name, not on show.
        if (const auto* tool = qobject_cast<const QToolButton*>(button);
            tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            continue;
        if (button->sizeHint().width() > button->width())
            cut << named(*button, button->text()) +
                       QStringLiteral(" - button narrower than its words (%1 of %2 pixels)")
                           .arg(button->width())
                           .arg(button->sizeHint().width());
    }
    return cut;
}
