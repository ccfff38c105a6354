/*
 * Shows work in steps as rows that are made once and then updated in place. The constructor builds
 * the message, an empty column for the rows and the cancel button, then passes the first steps to
 * showSteps, which can be called again whenever a step changes. showSteps gets each row from
 * row(), which makes the ones still missing, and sets its text, its icon or spinner and its
 * colours from the step's state.
 */
#include "steps_dialog.h"

#include "core/l10n/app_localizations.h"
#include "icons.h"
#include "plain_text.h"
#include "ui/widgets/spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int cardWidth = 380;
constexpr int iconSize = 18;

} // namespace

StepsDialog::StepsDialog(QWidget* context, const QString& message, const QList<Step>& steps)
    : OverlayDialog(context, false)
    , rows_(new QVBoxLayout)
    , cancel_(new QPushButton) {
    setObjectName(QStringLiteral("stepsDialog"));
    setCardWidth(cardWidth);
    QVBoxLayout& column = content();
    column.setSpacing(10);
    auto* title = plainLabel(message);
    title->setObjectName(QStringLiteral("stepsMessage"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    QFont strong = title->font();
    strong.setWeight(QFont::DemiBold);
    title->setFont(strong);
    column.addWidget(title);
    rows_->setSpacing(6);
    rows_->setContentsMargins(16, 4, 16, 4);
    column.addLayout(rows_);
    cancel_->setObjectName(QStringLiteral("stepsCancel"));
    cancel_->setText(AppLocalizations::of(context).translate(QStringLiteral("cancel")));
    cancel_->setProperty("variant", QStringLiteral("outlined"));
    cancel_->setCursor(Qt::PointingHandCursor);
    connect(cancel_, &QPushButton::clicked, this, [this] { done(1); });
    column.addSpacing(4);
    column.addWidget(cancel_, 0, Qt::AlignCenter);
    // Escape stops waiting as Cancel does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The shortcut answers while the focus is on the dialog or on a child of it, and not for the
    // whole window.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] { done(1); });
    showSteps(steps);
}

// Makes rows up to and including `index`: with two rows present, row(4) appends three, at 2, 3 and
// 4. The reference points into shown_, so it must not be kept across a call that may append.
StepsDialog::Row& StepsDialog::row(int index) {
    while (shown_.size() <= index) {
        auto* line = new QWidget;
        line->setObjectName(QStringLiteral("step"));
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        auto* icon = plainLabel();
        icon->setFixedSize(iconSize, iconSize);
        auto* spinner = new Spinner(palette().color(QPalette::Highlight));
        spinner->setFixedSize(iconSize, iconSize);
        auto* text = plainLabel();
        text->setObjectName(QStringLiteral("stepText"));
        text->setWordWrap(true);
        layout->addWidget(icon, 0, Qt::AlignTop);
        layout->addWidget(spinner, 0, Qt::AlignTop);
        layout->addWidget(text, 1);
        rows_->addWidget(line);
        shown_.append({line, icon, spinner, text});
    }
    return shown_[index];
}

// Steps are matched to rows by position alone, so a step keeps its row as long as its place in the
// list stays the same.
void StepsDialog::showSteps(const QList<Step>& steps) {
    using State = Step::State;
    for (int index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        Row& shown = row(index);
        shown.text->setText(step.text);
        shown.row->setProperty("state", int(step.state));
        shown.row->setAccessibleName(step.text);
        // Icon and spinner stand side by side in the layout, where a hidden widget takes no room;
        // showing just one of them keeps the text at the same place in each state.
        shown.spinner->setVisible(step.state == State::running);
        shown.icon->setVisible(step.state != State::running);
        // Done in the accent, failed in the error colour, the rest muted.
        const auto [name, role] = [&step]() -> std::pair<const char*, QPalette::ColorRole> {
            // Waiting and running both leave the switch for the schedule icon; on a running step
            // it is set too, but stays hidden while the spinner shows.
            switch (step.state) {
            case State::done:
                return {"check_circle", QPalette::Highlight};
            case State::failed:
                return {"error", QPalette::BrightText};
            case State::skipped:
                return {"remove", QPalette::PlaceholderText};
            case State::waiting:
            case State::running:
                break;
            }
            return {"schedule", QPalette::PlaceholderText};
        }();
        icons::setThemedPixmap(*shown.icon, QString::fromLatin1(name), role, iconSize);
        shown.text->setProperty("role", step.state == State::skipped || step.state == State::waiting
                                            ? QStringLiteral("secondary")
                                            : QString());
        // Style sheet rules that depend on a property are not looked up again when it changes;
        // polishing anew makes the new role show.
        shown.text->style()->unpolish(shown.text);
        shown.text->style()->polish(shown.text);
    }
}
