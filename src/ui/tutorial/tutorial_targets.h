#pragma once

#include "coach_mark.h"

#include <QList>
#include <QString>

class QWidget;

// The guided tour of the workspace as data: its steps in order, the element each
// points at (by the object name the workspace gives it: the keys below), how it is
// highlighted, where its panel goes and what the panel says. The steps are built
// anew for each run of the tour, from the window's size and the elements on screen.
class TutorialTargets {
public:
    static inline const QString clipboardPauseButtonKey = QStringLiteral("clipboardPauseButton");
    static inline const QString clipboardTextAreaKey = QStringLiteral("clipboardTextArea");
    static inline const QString productListKey = QStringLiteral("productCards");
    static inline const QString addProductButtonKey = QStringLiteral("addProductButton");
    static inline const QString formFieldsAreaKey = QStringLiteral("formScroll");
    static inline const QString saveButtonKey = QStringLiteral("saveButton");
    static inline const QString saveAllButtonKey = QStringLiteral("saveAllButton");
    static inline const QString helpButtonKey = QStringLiteral("tutorialButton");

    // The third of the window's width in which an element's horizontal centre lies.
    enum class PanelPosition { left, middle, right };

    // The keyed elements are looked up among the descendants of `scope`.
    explicit TutorialTargets(const QWidget& scope);

    // The steps for `window` (the widget the tour covers): the steps without an
    // element and those whose element is on screen, numbered from 1 to their count.
    QList<CoachMark> buildTargets(const QWidget& window) const;
    // The side of the element for its panel: right of an element in the left third,
    // below one in the middle, left of one in the right third; `fallback` when the
    // element is not on screen.
    CoachMark::Side calculateAlignment(const QString& key, const QWidget& window,
                                       CoachMark::Side fallback) const;
    // Middle when the element is not on screen.
    PanelPosition panelPosition(const QString& key, const QWidget& window) const;
    // The top centre of a centred panel: across the middle, at 35 % of the height.
    static QPoint centeredPosition(const QWidget& window);
    // Whether the element with that key exists, is shown and has some visible area.
    bool isKeyMounted(const QString& key) const;

private:
    QWidget* element(const QString& key) const;

    const QWidget& scope_;
};
