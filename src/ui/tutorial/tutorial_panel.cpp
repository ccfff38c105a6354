/*
 * Builds one step's panel from top to bottom (counter and progress bar, heading, text, button) and
 * fills in its words afterwards. The title and text are kept as pointers to AppLocalizations
 * accessors rather than as strings, so retranslate() can ask for them again whenever the language
 * changes. The button's words follow from the kind and the step's place in the tour. A click
 * leaves only as nextRequested; the panel neither closes itself nor moves on.
 */
#include "tutorial_panel.h"

#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"
#include "ui/kit/theme_colours.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor informationOrange(0xFF, 0x98, 0x00);

// The kind becomes a string because a style sheet can match a property such as [kind="warning"]
// but not a C++ enum. The switch has no default, so a compiler can point out a kind added later
// without a name.
QString kindName(TutorialPanel::Kind kind) {
    switch (kind) {
    case TutorialPanel::Kind::warning:
        return QStringLiteral("warning");
    case TutorialPanel::Kind::information:
        return QStringLiteral("information");
    case TutorialPanel::Kind::standard:
        break;
    }
    return QStringLiteral("standard");
}

} // namespace

TutorialPanel::TutorialPanel(Kind kind, Text title, Text text, int number, int total,
                             QWidget* parent)
    : QFrame(parent)
    , kind_(kind)
    , title_(title)
    , text_(text)
    , number_(number)
    , total_(total)
    , badge_(plainLabel())
    , progress_(new QProgressBar)
    , titleLabel_(plainLabel())
    , textLabel_(plainLabel())
    , button_(new QPushButton) {
    setObjectName(QStringLiteral("tutorialPanel"));
    setProperty("kind", kindName(kind));
    setMinimumWidth(minimumPanelWidth);
    setMaximumWidth(kind == Kind::information ? maximumInformationWidth : maximumStandardWidth);
    // The widget takes ownership of the effect, so the pointer need not be kept.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(28);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(0, 0, 0, 90));
    setGraphicsEffect(shadow);

    const QString count = QStringLiteral("%1/%2").arg(number).arg(total);
    badge_->setObjectName(QStringLiteral("tutorialBadge"));
    badge_->setText(count);
    badge_->setAccessibleName(count);
    progress_->setObjectName(QStringLiteral("tutorialProgress"));
    // With a range from 0 to total, step 3 of 10 fills 30 % of the bar. Qt shows a range of 0 to 0
    // as a busy indicator, so a real progress display needs a total of at least 1.
    progress_->setRange(0, total);
    progress_->setValue(number);
    progress_->setTextVisible(false);
    progress_->setFixedSize(progressWidth, 6);
    progress_->setAccessibleName(count);
    auto* top = new QHBoxLayout;
    top->addWidget(badge_);
    top->addStretch();
    top->addWidget(progress_, 0, Qt::AlignVCenter);

    titleLabel_->setObjectName(QStringLiteral("tutorialTitle"));
    titleLabel_->setWordWrap(true);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(8);
    if (kind != Kind::standard) {
        auto* icon = plainLabel();
        icon->setObjectName(QStringLiteral("tutorialIcon"));
        icon->setPixmap(kind == Kind::warning
                            ? icons::pixmap(QStringLiteral("warning"), errorColour(*this), 22)
                            : icons::pixmap(QStringLiteral("lightbulb"), informationOrange, 22));
        heading->addWidget(icon, 0, Qt::AlignTop);
    }
    heading->addWidget(titleLabel_, 1);

    textLabel_->setObjectName(QStringLiteral("tutorialText"));
    textLabel_->setWordWrap(true);
    button_->setObjectName(QStringLiteral("tutorialNext"));
    button_->setCursor(Qt::PointingHandCursor);
    connect(button_, &QPushButton::clicked, this, &TutorialPanel::nextRequested);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(button_);

    // Constructing the column on this panel and adding the nested rows to it is what gives the
    // parentless labels, bar and button their parent and owner.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(10);
    column->addLayout(top);
    column->addLayout(heading);
    column->addWidget(textLabel_);
    column->addLayout(actions);
    // Comes last because it writes to both labels and the button, which stay without words until
    // this call.
    retranslate();
    followLookChanges(*this,
                      LookChanges{.retranslate = [this] { retranslate(); }, .repaint = nullptr});
}

TutorialPanel::Text TutorialPanel::buttonText() const {
    switch (kind_) {
    case Kind::warning:
        return &AppLocalizations::tutorialIUnderstand;
    case Kind::information:
        return &AppLocalizations::tutorialGotIt;
    case Kind::standard:
        break;
    }
    // Only a standard panel depends on its number: 3 of 10 offers "next" and 10 of 10 offers
    // "done", while the other two kinds keep their own words even on the last step.
    return number_ == total_ ? &AppLocalizations::tutorialDone : &AppLocalizations::tutorialNext;
}

void TutorialPanel::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    const QString title = (texts.*title_)();
    const QString text = (texts.*text_)();
    titleLabel_->setText(title);
    textLabel_->setText(text);
    setAccessibleName(title);
    setAccessibleDescription(text);
    // buttonText() picks the accessor and the current AppLocalizations resolves it, so a language
    // change cannot alter which of the button's meanings applies.
    const QString button = (texts.*buttonText())();
    button_->setText(button);
    button_->setAccessibleName(button);
}
