#include "workspace_tour.h"

#include "core/tutorial/tutorial_service.h"
#include "ui/tutorial/coach_mark_overlay.h"
#include "ui/tutorial/tutorial_targets.h"

#include <QTimer>
#include <QWidget>

WorkspaceTour::WorkspaceTour(QWidget& screen, TutorialService& tutorials)
    : QObject(&screen)
    , screen_(screen)
    , tutorials_(tutorials) {}

WorkspaceTour::~WorkspaceTour() {
    delete tour_;
}

// The timer goes with the tour.
void WorkspaceTour::startOnFirstVisit() {
    if (tutorials_.isTutorialCompleted())
        return;
    QTimer::singleShot(startDelayMilliseconds, this, [this] {
        if (screen_.isVisible())
            show();
    });
}

// The steps come from the elements on screen now.
void WorkspaceTour::show() {
    if (tour_)
        return;
    QWidget& window = *screen_.window();
    tour_ = new CoachMarkOverlay(window, TutorialTargets(screen_).buildTargets(window));
    const auto completed = [this] {
        tour_ = nullptr; // it is on its way out: another may start
        tutorials_.markTutorialCompleted();
    };
    connect(tour_, &CoachMarkOverlay::finished, this, completed);
    connect(tour_, &CoachMarkOverlay::skipped, this, completed);
    tour_->start();
}
