// What scripts/check-plain-text must tell apart: it must refuse each line that ends
// with the comment "refused", and nothing else. Compiled, never run.

#include "ui/kit/plain_text.h"

#include <QColor>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTextEdit>
#include <QToolTip>

#include <memory>

namespace probe {

// A label's format set in its constructor; the other constructors do not count.
class PlainBadge : public QLabel {
public:
    explicit PlainBadge(QWidget* parent);
    explicit PlainBadge(QLabel* other);
    PlainBadge(int, QWidget* parent);

private:
    // Its braced initialiser puts a pair of braces ahead of the constructor's body, and the format
    // is set only in the body.
    QColor colour_;
};

PlainBadge::PlainBadge(QWidget* parent)
    : QLabel(parent)
    , colour_{Qt::red} {
    setTextFormat(Qt::PlainText);
}

// The format goes to the other label, so this one keeps QLabel's default, which guesses between
// plain and rich text.
PlainBadge::PlainBadge(QLabel* other)
    : QLabel(other) { // refused
    other->setTextFormat(Qt::PlainText);
}

PlainBadge::PlainBadge(int, QWidget* parent)
    : QLabel(parent) { // refused
    setObjectName(QStringLiteral("badge"));
}

class Question : public QMessageBox {
public:
    Question();
};

// A format set through this-> counts as the box's own.
Question::Question()
    : QMessageBox() {
    this->setTextFormat(Qt::PlainText);
}

class Progress : public QProgressDialog {
public:
    Progress();
};

// The text lands in the dialog's built-in label, which no plain label has replaced.
Progress::Progress()
    : QProgressDialog() { // refused
    setLabelText(QStringLiteral("Reading"));
}

void labels(QWidget* parent, const QString& text) {
    plainLabel(text, parent);
    new QLabel(text, parent);                              // refused
    auto unique = std::make_unique<QLabel>(text);          // refused
    auto shared = std::make_shared<QLabel>(parent);        // refused
    QLabel onTheStack(text);                               // refused
    const QSize hint = QLabel(text).sizeHint();            // refused
    // Starts plain, but the chained call turns the guessing back on.
    plainLabel(text, parent)->setTextFormat(Qt::AutoText); // refused
    plainLabel(QStringLiteral("new QLabel(text) in a string is no label"), parent);
    (void)hint;
}

void messageBoxes(QWidget* parent, const QString& text) {
    auto* box = new QMessageBox(parent);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    QMessageBox plain(parent);
    plain.setTextFormat(Qt::PlainText);
    plain.setText(text);
    QMessageBox guessing(parent); // refused
    guessing.setText(text);
    auto held = std::make_unique<QMessageBox>(parent); // refused
    held->setText(text);
    // A temporary shown at once: nothing sets its format before exec(). The static call below
    // builds its box itself and gives the caller none to set.
    QMessageBox(QMessageBox::Warning, text, text).exec(); // refused
    QMessageBox::warning(parent, text, text);             // refused
}

QMessageBox* madeHere;

void makeBox(QWidget* parent) {
    madeHere = new QMessageBox(parent); // refused
}

// Sets the format of the box made in makeBox(), but in another function, so the line that creates
// it is still refused.
void formatBox() {
    madeHere->setTextFormat(Qt::PlainText);
}

// Order decides here: setLabel() swaps the built-in label for a plain one, and only text set after
// it goes there. Text given earlier, by setLabelText() or in the constructor as for `given`,
// reaches the guessing label first. `framed` passes flags, not text, to its constructor.
void progress(QWidget* parent, const QString& text) {
    auto* dialog = new QProgressDialog(parent);
    dialog->setLabel(plainLabel());
    dialog->setLabelText(text);
    auto* early = new QProgressDialog(parent); // refused
    early->setLabelText(text);
    early->setLabel(plainLabel());
    auto* framed = new QProgressDialog(parent, Qt::Dialog);
    framed->setLabel(plainLabel());
    framed->setLabelText(text);
    auto* given = new QProgressDialog(text, text, 0, 0, parent); // refused
    given->setLabel(plainLabel());
    QProgressDialog bare; // refused
    bare.setLabelText(text);
}

void tooltips(QWidget* widget, const QString& text) {
    widget->setToolTip(plainToolTip(text));
    widget->setToolTip(text); // refused
    // Wrapped text passes by either route, the widget's own tooltip or one shown directly.
    QToolTip::showText(QPoint(), plainToolTip(text), widget);
    QToolTip::showText(QPoint(), text); // refused
}

// Only setPlainText() takes the text literally: setHtml() parses it as markup, and setText()
// guesses.
void textEdits(const QString& text) {
    auto* edit = new QTextEdit;
    edit->setPlainText(text);
    edit->setHtml(text); // refused
    edit->setText(text); // refused
    new QTextEdit(text); // refused
}

} // namespace probe
