/*
 * Turns a fixed table of steps into the coach marks for one run of the tour. buildTargets() first
 * drops the steps whose element is not on screen, then numbers the rest and gives each mark its
 * target, its panel's place and a callback that creates the panel. Elements are found by object
 * name below the scope widget at each call, so the result reflects the moment of building and has
 * to be built again when the workspace changes.
 */
#include "tutorial_targets.h"

#include "core/l10n/app_localizations.h"
#include "tutorial_panel.h"

#include <QWidget>

namespace {

using Shape = CoachMark::Shape;
using Side = CoachMark::Side;
using Kind = TutorialPanel::Kind;
using Skip = CoachMark::SkipCorner;
using T = TutorialTargets;
using L = AppLocalizations;

// Decides which field of the mark buildTargets() fills: beside and leftOfTarget set the side,
// centred sets a position in the window. A centred step may still have an element, which is then
// highlighted while the panel stays at the centre.
enum class Placement { beside, centred, leftOfTarget };

struct StepDefinition {
    const char* identifier;
    // Holds the address of the key, not its text, so the table does not depend on the keys being
    // initialised before it. A step without a key must be centred, since beside dereferences the
    // key.
    const QString* key; // none: a point at the window's centre
    Shape shape;
    Placement placement;
    Side fallback; // beside an element that is not on screen
    Kind kind;
    TutorialPanel::Text title;
    TutorialPanel::Text text;
    Skip skip;
};

// clang-format off
const StepDefinition steps[] = {
    {"welcome", nullptr, Shape::circle, Placement::centred, Side::below, Kind::standard,
     &L::tutorialWelcomeTitle, &L::tutorialWelcomeDesc, Skip::topRight},
    {"clipboard_pause", &T::clipboardPauseButtonKey, Shape::roundedRectangle, Placement::beside,
     Side::right, Kind::warning,
     &L::tutorialPrivacyWarningTitle, &L::tutorialPrivacyWarningDesc, Skip::topRight},
    {"clipboard_text", &T::clipboardTextAreaKey, Shape::roundedRectangle, Placement::centred,
     Side::below, Kind::standard,
     &L::tutorialClipboardItemsTitle, &L::tutorialClipboardItemsDesc, Skip::topRight},
    {"url_extraction", nullptr, Shape::circle, Placement::centred, Side::below, Kind::information,
     &L::tutorialUrlExtractionTitle, &L::tutorialUrlExtractionDesc, Skip::topRight},
    {"product_list", &T::productListKey, Shape::roundedRectangle, Placement::beside, Side::below,
     Kind::standard, &L::tutorialProductListTitle, &L::tutorialProductListDesc, Skip::topRight},
    {"add_product", &T::addProductButtonKey, Shape::roundedRectangle, Placement::beside,
     Side::below, Kind::standard,
     &L::tutorialAddProductTitle, &L::tutorialAddProductDesc, Skip::topRight},
    {"form_fields", &T::formFieldsAreaKey, Shape::roundedRectangle, Placement::centred,
     Side::below, Kind::standard,
     &L::tutorialProductFormTitle, &L::tutorialProductFormDesc, Skip::topRight},
    {"save_button", &T::saveButtonKey, Shape::roundedRectangle, Placement::leftOfTarget,
     Side::left, Kind::standard,
     &L::tutorialSaveProductTitle, &L::tutorialSaveProductDesc, Skip::topRight},
    {"save_all_button", &T::saveAllButtonKey, Shape::roundedRectangle, Placement::beside,
     Side::above, Kind::standard, &L::tutorialSaveAllTitle, &L::tutorialSaveAllDesc,
     Skip::topRight},
    // The replay button sits at the top right: the skip button moves out of its way.
    {"help_button", &T::helpButtonKey, Shape::circle, Placement::beside, Side::below,
     Kind::standard, &L::tutorialHelpTitle, &L::tutorialHelpDesc, Skip::bottomRight},
};
// clang-format on

} // namespace

// Keeps only a reference, so the scope widget must outlive this object.
TutorialTargets::TutorialTargets(const QWidget& scope)
    : scope_(scope) {}

QList<CoachMark> TutorialTargets::buildTargets(const QWidget& window) const {
    // The filter runs to its end before any mark is made, because every panel shows the total. If
    // the three form steps are off screen, 7 of the 10 remain and the help step reads 7/7 instead
    // of 10/10.
    QList<const StepDefinition*> kept;
    for (const StepDefinition& step : steps)
        if (!step.key || isKeyMounted(*step.key))
            kept.append(&step);
    const int total = int(kept.size());
    QList<CoachMark> marks;
    for (int number = 1; number <= total; ++number) {
        const StepDefinition& step = *kept[number - 1];
        CoachMark mark;
        mark.identifier = QString::fromLatin1(step.identifier);
        if (step.key)
            mark.target = QPointer<QWidget>(element(*step.key));
        mark.shape = step.shape;
        switch (step.placement) {
        case Placement::beside:
            mark.side = calculateAlignment(*step.key, window, step.fallback);
            break;
        case Placement::leftOfTarget:
            mark.side = Side::left;
            break;
        case Placement::centred:
            mark.position = centeredPosition(window);
            break;
        }
        mark.skipCorner = step.skip;
        // Captures the step by value along with its number and total, so the callback does not
        // need this TutorialTargets to exist when the panel is created. The panel is also the
        // context of the connection, which therefore ends with it.
        mark.content = [step, number, total](QWidget& parent, std::function<void()> next) {
            auto* panel =
                new TutorialPanel(step.kind, step.title, step.text, number, total, &parent);
            QObject::connect(panel, &TutorialPanel::nextRequested, panel, std::move(next));
            return panel;
        };
        marks.append(std::move(mark));
    }
    return marks;
}

// The panel goes to the side with more room, opposite to the third the element lies in.
CoachMark::Side TutorialTargets::calculateAlignment(const QString& key, const QWidget& window,
                                                    CoachMark::Side fallback) const {
    if (!isKeyMounted(key))
        return fallback;
    switch (panelPosition(key, window)) {
    case PanelPosition::left:
        return Side::right;
    case PanelPosition::right:
        return Side::left;
    case PanelPosition::middle:
        break;
    }
    return Side::below;
}

TutorialTargets::PanelPosition TutorialTargets::panelPosition(const QString& key,
                                                              const QWidget& window) const {
    if (!isKeyMounted(key))
        return PanelPosition::middle;
    // Measures the visible part, so an element that is partly scrolled away counts by what can be
    // seen. In a window 1200 wide, a visible area from 100 with width 200 has its centre at 200,
    // below 400, and is left; centres from 400 to 800 inclusive are middle.
    const QRect area = visibleArea(*element(key), window);
    const double centre = area.left() + area.width() / 2.0;
    if (centre < window.width() / 3.0)
        return PanelPosition::left;
    if (centre > window.width() * 2 / 3.0)
        return PanelPosition::right;
    return PanelPosition::middle;
}

QPoint TutorialTargets::centeredPosition(const QWidget& window) {
    // Multiplies before dividing to keep the integer result: a window of 1200 by 800 gives (600,
    // 280).
    return QPoint(window.width() / 2, window.height() * 35 / 100);
}

bool TutorialTargets::isKeyMounted(const QString& key) const {
    const QWidget* found = element(key);
    return found && found->isVisible() && !visibleArea(*found, *found->window()).isEmpty();
}

// Searches all levels below the scope, not the scope itself, and gives null when no widget has the
// name; callers check isKeyMounted() before dereferencing.
QWidget* TutorialTargets::element(const QString& key) const {
    return scope_.findChild<QWidget*>(key);
}
