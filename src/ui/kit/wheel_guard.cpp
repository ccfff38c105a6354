#include "wheel_guard.h"

#include <QEvent>
#include <QWidget>

namespace {

// One for every guarded control: it holds no state of its own.
class WheelGuard : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel)
            return false;
        const auto* control = static_cast<QWidget*>(watched);
        if (control->hasFocus())
            return false;
        // Ignored, the event goes on to the control's parents, the scroll area among them.
        event->ignore();
        return true;
    }
};

} // namespace

void guardAgainstWheel(QWidget& control) {
    // Kept for the program's life, whatever application object comes and goes.
    static WheelGuard* const guard = new WheelGuard;
    if (control.focusPolicy() == Qt::WheelFocus)
        control.setFocusPolicy(Qt::StrongFocus);
    control.installEventFilter(guard);
}
