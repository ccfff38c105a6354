/*
 * Checks the length after each text change and replaces text that is too long.
 */
#include "text_limit.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>

void limitLength(QPlainTextEdit& edit, int maxLength) {
    QObject::connect(&edit, &QPlainTextEdit::textChanged, &edit, [&edit, maxLength] {
        const QString text = edit.toPlainText();
        if (text.size() <= maxLength)
            return;
        {
            // Without this, setPlainText would emit textChanged and run this handler again from
            // within itself.
            const QSignalBlocker quiet(&edit);
            edit.setPlainText(text.left(maxLength));
            edit.moveCursor(QTextCursor::End);
        }
        // Whoever counts the characters hears of the cut text too.
        Q_EMIT edit.textChanged();
    });
}
