#pragma once

#include <QObject>
#include <QPointer>

class CoachMarkOverlay;
class QWidget;
class TutorialService;

// The guided tour of the workspace: by itself on a first visit, again from the title
// bar. It lies over the whole window, and goes with the workspace.
class WorkspaceTour : public QObject {
    Q_OBJECT

public:
    // How long the workspace shows before the tour starts by itself on a first visit.
    static constexpr int startDelayMilliseconds = 800;

    WorkspaceTour(QWidget& screen, TutorialService& tutorials);
    ~WorkspaceTour() override;

    // On a first visit the tour starts a moment later, when the workspace still shows.
    void startOnFirstVisit();
    // Finished or skipped, it counts as completed. One tour at a time.
    void show();

private:
    QWidget& screen_;
    TutorialService& tutorials_;
    QPointer<CoachMarkOverlay> tour_;
};
