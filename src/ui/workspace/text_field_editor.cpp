#include "text_field_editor.h"

#include "core/l10n/app_localizations.h"
#include "core/products/numeric_text.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

TextFieldEditor::TextFieldEditor(const QString& key, const QString& label, const QString& type,
                                 bool readOnly, QWidget* parent)
    : FieldEditor(key, label, readOnly, parent)
    , line_(new QLineEdit) {
    numeric_ = type == QLatin1String("float") || type == QLatin1String("monetary") ||
               type == QLatin1String("integer");
    decimals_ = numeric_ && type != QLatin1String("integer");
    if (numeric_) {
        // With decimals "12.5" can be typed, without them only "12". Both patterns match empty
        // text, so a number can be deleted, and neither takes a minus sign.
        const QString pattern =
            decimals_ ? QStringLiteral(R"(^\d*\.?\d*$)") : QStringLiteral(R"(^\d*$)");
        line_->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), line_));
        line_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    }
    line_->setReadOnly(readOnly);
    line_->setEnabled(!readOnly);
    line_->installEventFilter(this);
    setControl(line_);

    connect(line_, &QLineEdit::textEdited, this, [this] {
        pending_ = true;
        refreshLook();
    });
    connect(line_, &QLineEdit::returnPressed, this, [this] {
        // The value is sent before finished moves the focus; the commit on focus loss then finds
        // nothing new.
        showError({});
        commit();
        Q_EMIT finished();
    });
    refreshLook();
}

TextFieldEditor::~TextFieldEditor() {
    // The base destructors run after this body, and the line must not call the filter of a
    // half-destroyed editor.
    line_->removeEventFilter(this);
}

void TextFieldEditor::setValue(const Json& value) {
    pending_ = false;
    shownValue_ = valueText(value);
    // Setting equal text again would move the cursor.
    if (line_->text() != shownValue_)
        line_->setText(shownValue_);
    refreshLook();
}

Json TextFieldEditor::currentValue() const {
    return shownValue_.isEmpty() ? Json() : Json(shownValue_.toStdString());
}

void TextFieldEditor::takeFoundValue(const QString& value) {
    // Focused first, so that a clipboard text picked meanwhile stays where it is.
    line_->setFocus(Qt::OtherFocusReason);
    replaceText(numeric_ ? extractNumericValue(value, decimals_) : value);
    commit();
}

void TextFieldEditor::replaceText(const QString& text) {
    line_->selectAll();
    line_->insert(text);
    line_->end(false);
    pending_ = true;
    refreshLook();
}

void TextFieldEditor::commit() {
    pending_ = false;
    if (line_->text() == shownValue_)
        return;
    // Updated before the signal, so a commit reached from a listener returns early.
    shownValue_ = line_->text();
    Q_EMIT edited(Json(shownValue_.toStdString()));
}

QString TextFieldEditor::validate() {
    const QString message =
        isRequired() && line_->text().isEmpty()
            ? AppLocalizations::of(this).translate(QStringLiteral("field_required"))
            : QString();
    showError(message);
    return message;
}

bool TextFieldEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == line_ && !isReadOnly()) {
        if (event->type() == QEvent::FocusIn) {
            // The user entering the field takes the picked clipboard text; the focus
            // coming back to it (a dialog closed, a chip chosen) takes nothing.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::OtherFocusReason && reason != Qt::ActiveWindowFocusReason &&
                reason != Qt::PopupFocusReason)
                takeClipboardText();
            commit();
        } else if (event->type() == QEvent::FocusOut) {
            commit();
        }
    }
    return FieldEditor::eventFilter(watched, event);
}

void TextFieldEditor::takeClipboardText() {
    if (!take_)
        return;
    const std::optional<QString> text = take_();
    if (!text)
        return;
    replaceText(numeric_ ? extractNumericValue(*text, decimals_) : *text);
}

void TextFieldEditor::clear() {
    line_->clear();
    pending_ = false;
    shownValue_.clear();
    refreshLook();
    // A cleared field sends a null value, whereas text deleted by hand is committed as an empty
    // string.
    Q_EMIT edited(Json());
}

void TextFieldEditor::refreshLook() {
    const bool holds = !line_->text().isEmpty();
    setHoldsValue(holds);
    // Restyling is skipped while emptiness is unchanged; tinted_ starts unset, so the first call
    // goes through.
    if (tinted_ == std::optional(holds))
        return;
    tinted_ = holds;
    // A field holding text is tinted with the theme's accent.
    QColor tint = palette().color(QPalette::Highlight);
    tint.setAlphaF(0.08f);
    line_->setStyleSheet(
        holds ? QStringLiteral("QLineEdit { background: %1; }").arg(tint.name(QColor::HexArgb))
              : QString());
}
