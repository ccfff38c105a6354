#include "look_changes.h"

#include <QEvent>
#include <QWidget>

namespace {

// An event filter, so that the widget's own changeEvent stays untouched; it runs after
// Qt has set the new palette or locale, before the widget's handler sees the event.
class LookWatcher : public QObject {
public:
    LookWatcher(QWidget& widget, LookChanges changes)
        : QObject(&widget)
        , changes_(std::move(changes)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A repaint that sets a style sheet sends a style change of its own.
        if (running_)
            return false;
        running_ = true;
        switch (event->type()) {
        case QEvent::LocaleChange:
        case QEvent::LanguageChange:
            if (changes_.retranslate)
                changes_.retranslate();
            break;
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
            if (changes_.repaint)
                changes_.repaint();
            break;
        default:
            break;
        }
        running_ = false;
        return false;
    }

private:
    LookChanges changes_;
    bool running_ = false;
};

} // namespace

void followLookChanges(QWidget& widget, LookChanges changes) {
    new LookWatcher(widget, std::move(changes));
}

void followLookChanges(QWidget& widget, std::function<void()> redraw) {
    followLookChanges(widget, LookChanges{redraw, redraw});
}
