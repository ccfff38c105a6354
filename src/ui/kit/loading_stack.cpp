/*
 * Switches between a spinner page, a failure page and the content pages added later. The current
 * widget is itself the state, so there is no flag to keep in step. A retry is only passed on as a
 * signal: the page stays until the owner calls a show method.
 */
#include "loading_stack.h"

#include "failure_state.h"
#include "look_changes.h"
#include "ui/widgets/spinner.h"

#include <QVBoxLayout>

LoadingStack::LoadingStack(QWidget* parent)
    : QStackedWidget(parent)
    , loading_(new QWidget)
    , spinner_(new Spinner(palette().color(QPalette::Highlight)))
    , failure_(new FailureState) {
    setObjectName(QStringLiteral("loadingStack"));
    auto* centre = new QVBoxLayout(loading_);
    centre->addWidget(spinner_, 0, Qt::AlignCenter);
    // The first page added becomes the current one, so a new stack starts with the spinner.
    addWidget(loading_);
    connect(failure_, &FailureState::retryRequested, this, &LoadingStack::retryRequested);
    addWidget(failure_);
    const auto paintSpinner = [this] { spinner_->setColor(palette().color(QPalette::Highlight)); };
    followLookChanges(*this, LookChanges{.retranslate = nullptr, .repaint = paintSpinner});
}

void LoadingStack::addContent(QWidget* page) {
    addWidget(page);
}

void LoadingStack::showLoading() {
    setCurrentWidget(loading_);
}

void LoadingStack::showFailure(const QString& message) {
    failure_->setMessage(message);
    setCurrentWidget(failure_);
}

void LoadingStack::showContent(QWidget* page) {
    // The page must have gone through addContent() first: a QStackedWidget does not switch to a
    // widget it does not hold.
    setCurrentWidget(page);
}

bool LoadingStack::isLoading() const {
    return currentWidget() == loading_;
}

bool LoadingStack::isShowingFailure() const {
    return currentWidget() == failure_;
}
