#include "session_actions.h"

#include "core/api/backend_api_client.h"
#include "core/async/spawn.h"
#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "core/logging/log.h"
#include "core/products/product_view_model.h"
#include "ui/kit/confirm_dialog.h"
#include "ui/kit/theme_colours.h"
#include "ui/kit/widget_screen_context.h"
#include "ui/shell/navigator.h"
#include "ui/shell/routes.h"

#include <QPointer>
#include <QWidget>

namespace {

// The sign-out warning's question, or nothing when there is no work to lose: the
// products that hold more than a new product starts with are counted.
std::optional<Confirmation> signOutWarning(int products, const AppLocalizations& texts,
                                           const QColor& colour) {
    if (products == 0)
        return std::nullopt;
    Confirmation question{QStringLiteral("warning"),
                          colour,
                          {},
                          {},
                          texts.cancel(),
                          texts.translate(QStringLiteral("log_out_anyway"))};
    if (products == 1) {
        question.title = texts.translate(QStringLiteral("unsaved_work_title"));
        question.message = texts.translate(QStringLiteral("unsaved_work_message"));
    } else {
        question.title = texts.translate(QStringLiteral("unsaved_products_title"));
        question.message =
            texts.translatePlural(QStringLiteral("unsaved_products_message"), products);
    }
    return question;
}

} // namespace

SessionActions::SessionActions(QWidget& screen, Navigator& navigator, BackendApiClient& client,
                               std::function<void()> forgetSession,
                               std::shared_ptr<ProductViewModel> products)
    : QObject(&screen)
    , screen_(screen)
    , navigator_(navigator)
    , client_(client)
    , forgetSession_(std::move(forgetSession))
    , products_(std::move(products)) {
    // A save that found the session gone; however many do, it is handled once.
    connect(products_.get(), &ProductViewModel::saveFinished, this,
            [this](quint64, ProductViewModel::SaveOutcome outcome) {
                if (outcome == ProductViewModel::SaveOutcome::sessionEnded)
                    spawn(sessionExpired());
            });
}

QCoro::Task<> SessionActions::signOut() {
    QPointer<SessionActions> self(this);
    if (const auto warning = signOutWarning(products_->filledProductCount(),
                                            AppLocalizations::of(&screen_), errorColour(screen_))) {
        const bool confirmed = co_await askConfirmation(&screen_, *warning);
        if (!self || !confirmed)
            co_return;
    }
    Q_EMIT workGivenUp();
    WidgetScreenContext context(screen_);
    context.showProgress(QString());
    const std::shared_ptr<ProductViewModel> products = products_;
    const std::function<void()> forget = forgetSession_;
    try {
        co_await products->logout();
    } catch (...) {
        // Signing out goes on whatever the destination answered.
        qCWarning(logMain).noquote()
            << "The destination's sign-out failed:" << errorText(std::current_exception());
    }
    forget();
    // It lies over the window: it goes also when the workspace went first.
    context.closeProgress();
    if (self)
        navigator_.replaceAll(routes::login);
}

QCoro::Task<> SessionActions::sessionExpired() {
    if (ending_)
        co_return;
    ending_ = true;
    QPointer<SessionActions> self(this);
    BackendApiClient& client = client_;
    const std::function<void()> forget = forgetSession_;
    try {
        co_await client.clearTokens();
    } catch (...) {
        // The session is over either way.
        qCWarning(logMain).noquote() << "The ended session's tokens could not be removed:"
                                     << errorText(std::current_exception());
    }
    forget();
    if (!self)
        co_return;
    const AppLocalizations texts = AppLocalizations::of(&screen_);
    const Confirmation notice{QStringLiteral("info"),
                              screen_.palette().color(QPalette::Highlight),
                              texts.translate(QStringLiteral("session_expired")),
                              texts.translate(QStringLiteral("session_expired_message")),
                              QString(),
                              texts.translate(QStringLiteral("ok"))};
    co_await askConfirmation(&screen_, notice);
    if (self)
        navigator_.replaceAll(routes::login);
}
