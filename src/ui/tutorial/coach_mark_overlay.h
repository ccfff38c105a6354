#pragma once

#include "coach_mark.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QPushButton;

// Walks a window through coach marks: a layer over the whole window darkens it in
// a tint of the theme's primary colour, except a cut-out around the current step's
// element, and shows the step's panel beside it or at the step's position, always
// inside the window; a skip button (or Escape) ends the tour at any step. It follows
// the window's resizes, and takes the mouse and the keyboard while it shows.
class CoachMarkOverlay : public QWidget {
    Q_OBJECT

public:
    // Space left around a highlighted element, and the corner radius of a rounded cut-out.
    static constexpr int highlightPadding = 6;
    static constexpr int highlightRadius = 12;
    // Between the cut-out and the panel, and between the panel and the window's edges.
    static constexpr int panelGap = 12;
    static constexpr int windowMargin = 12;

    CoachMarkOverlay(QWidget& window, QList<CoachMark> marks);

    // Shows the first step; with no steps the tour finishes at once.
    void start();
    int currentStep() const { return current_; }
    int stepCount() const { return int(marks_.size()); }
    const QList<CoachMark>& marks() const { return marks_; }
    QWidget* panel() const { return panel_; }
    // The cut-out around the current step's element, in window coordinates.
    QRect highlight() const { return highlight_; }

    // The panel's place for its size, the cut-out and the step's placement, moved
    // inside `bounds`.
    static QRect placePanel(QSize panel, const QRect& highlight, const CoachMark& mark,
                            const QRect& bounds);

Q_SIGNALS:
    // After the last step's panel was answered.
    void finished();
    void skipped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void showStep(int index);
    void next();
    void skip();
    void end();
    void layoutStep();
    QRect targetArea() const;
    void retranslate();

    QPointer<QWidget> window_;
    QList<CoachMark> marks_;
    int current_ = -1;
    bool ended_ = false;
    QPointer<QWidget> watchedTarget_;
    QWidget* panel_ = nullptr;
    QPushButton* skip_;
    QRect highlight_;
};
