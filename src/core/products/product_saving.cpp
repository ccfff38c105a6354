// Saving products: one or all, judging the destination's answers, telling the user,
// and keeping every product that was not saved.

#include "core/api/user_messages.h"
#include "core/errors/failure.h"
#include "core/net/request_error.h"
#include "core/ports/screen_context.h"
#include "core/storage/secure_storage_service.h"
#include "core/telemetry/error_reporting_service.h"
#include "extract/structured/json_text.h"
#include "product_repository.h"
#include "product_view_model.h"

#include <QRegularExpression>

namespace {

constexpr Argb green = 0xFF059669;
constexpr Argb amber = 0xFFF59E0B;
constexpr Argb red = 0xFFDC2626;

bool present(const Json& values, const char* key) {
    return values.contains(key) && !values[key].is_null();
}

// The name of a product in the single save's messages: title, else name.
QString productName(const Json& values) {
    if (present(values, "title"))
        return textOrJson(values["title"]);
    if (present(values, "name"))
        return textOrJson(values["name"]);
    return QStringLiteral("Product");
}

// Its label in the save-all summary: name, else title, else its position.
QString summaryLabel(const Json& values, size_t index) {
    if (present(values, "name"))
        return textOrJson(values["name"]);
    if (present(values, "title"))
        return textOrJson(values["title"]);
    return QStringLiteral("Product %1").arg(index + 1);
}

struct Outcome {
    bool failed = false;
    QString message;           // the destination's words: reported, and read for a lost session
    QString shown;             // what the user reads
    bool unauthorized = false; // the destination answered with HTTP status 401
    bool crmCredentialsExpired = false;
};

Outcome failedWith(const QString& message) {
    return {true, message, withoutKinds(message)};
}

// A failure thrown by the destination; a refused session shows in a request's status.
Outcome thrownOutcome() {
    Outcome outcome = failedWith(errorText(std::current_exception()));
    try {
        throw;
    } catch (const RequestError& error) {
        outcome.unauthorized = error.status() == 401;
        outcome.shown = getUserFriendlyErrorMessage(std::current_exception());
    } catch (const DestinationCredentialsExpired&) {
        outcome.crmCredentialsExpired = true;
    } catch (...) {
    }
    return outcome;
}

// A single save fails on "Error: ...", "false" or false.
Outcome judgeSingle(const Json& result) {
    const bool failed =
        (result.is_string() && (textOrJson(result).startsWith(QLatin1String("Error:")) ||
                                textOrJson(result) == QLatin1String("false"))) ||
        result == false;
    if (!failed)
        return {};
    const QString text = result.is_string() ? textOrJson(result) : QStringLiteral("false");
    return failedWith(text.size() > 7 ? text.mid(7) : text);
}

// A save-all fails on "Error: ..." or "false" only.
Outcome judgeInLoop(const Json& result) {
    if (!result.is_string())
        return {};
    const QString text = textOrJson(result);
    if (text.startsWith(QLatin1String("Error:")))
        return failedWith(text.mid(7));
    if (text == QLatin1String("false"))
        return failedWith(QStringLiteral("Unknown error"));
    return {};
}

QString plural(int count) {
    return count == 1 ? QString() : QStringLiteral("s");
}

QString failedDetails(const QStringList& lines) {
    QStringList shown = lines.mid(0, 3);
    if (lines.size() > 3)
        shown << QStringLiteral("...and %1 more").arg(lines.size() - 3);
    return shown.join(QLatin1Char('\n'));
}

} // namespace

bool ProductViewModel::isAuthError(const QString& message) {
    const QString lower = message.toLower();
    for (const char* sign : {"not authenticated", "please login", "please authenticate",
                             "session expired", "unauthorized"}) {
        if (lower.contains(QLatin1String(sign)))
            return true;
    }
    // 401 only where it is written as an HTTP status, never inside a SKU or a price.
    static const QRegularExpression status(
        QStringLiteral(R"(\b(?:http\s*401|401\s+unauthori[sz]ed|status(?:\s+code)?\s*:?\s*401)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return status.match(message).hasMatch();
}

QCoro::Task<std::optional<std::pair<QString, QString>>> ProductViewModel::getApiKeyAndUid() {
    const auto stored = co_await storageService_.getApiKeyAndUid();
    if (!stored || !stored->second)
        co_return std::nullopt;
    co_return std::pair(stored->first, *stored->second);
}

void ProductViewModel::reportSaveError(const QString& message, const QString& operation) {
    if (!reporting_)
        return;
    try {
        reporting_->reportError(operation + QStringLiteral(", crmType=") + repository_->className(),
                                QStringLiteral("Product save failed: ") + message,
                                QStringLiteral("error"));
    } catch (...) {
        // Reporting must never stand in the way of the save's own outcome.
    }
}

void ProductViewModel::removeUsedClipboardItems() {
    if (clipboard_)
        clipboard_->removeUsedItems();
}

QCoro::Task<> ProductViewModel::saveProduct(ScreenContext& context) {
    const Product product = currentProduct();
    const Json values = repository_->filterProduct(product.values);
    if (values.empty()) {
        if (context.isAlive())
            context.showNotice(context.translate(QStringLiteral("tooltip_no_product_data")), 0);
        co_return;
    }
    const Json converted = repository_->processProductData(values, fieldSchema_);
    Outcome outcome;
    try {
        const Json result =
            co_await repository_->createProduct(converted, product.attributes, context);
        outcome = judgeSingle(result);
    } catch (...) {
        outcome = thrownOutcome();
    }
    if (!outcome.failed) {
        context.showPopup(QStringLiteral("Success"), QStringLiteral("Product saved successfully"),
                          ScreenContext::Icon::success, green);
        removeProduct(currentProductIndex_);
        removeUsedClipboardItems();
    } else if (outcome.crmCredentialsExpired) {
        hasExpiredCrmCredentials_ = true;
    } else if (outcome.unauthorized || isAuthError(outcome.message)) {
        hasAuthError_ = true;
    } else {
        reportSaveError(outcome.message, QStringLiteral("saveProduct"));
        context.showPopup(QStringLiteral("Error saving product ") + productName(product.values),
                          outcome.shown, ScreenContext::Icon::error, red);
    }
    Q_EMIT changed();
}

QCoro::Task<> ProductViewModel::saveProducts(ScreenContext& context) {
    std::vector<size_t> saved;
    QStringList failures;
    // No product is added or removed while the loop runs (the progress dialog holds the
    // user), but values still arrive (a picture downloaded meanwhile): each product is
    // read when its turn comes.
    for (size_t index = 0; index < products_.size(); ++index) {
        const Product product = products_[index];
        const QString label = summaryLabel(product.values, index);
        const Json values = repository_->filterProduct(product.values);
        if (values.empty())
            continue;
        const Json converted = repository_->processProductData(values, fieldSchema_);
        Outcome outcome;
        try {
            const Json result =
                co_await repository_->createProduct(converted, product.attributes, context);
            outcome = judgeInLoop(result);
        } catch (...) {
            outcome = thrownOutcome();
        }
        if (!outcome.failed) {
            saved.push_back(index);
            continue;
        }
        if (outcome.crmCredentialsExpired) {
            hasExpiredCrmCredentials_ = true;
            Q_EMIT changed();
            break;
        }
        if (outcome.unauthorized || isAuthError(outcome.message)) {
            hasAuthError_ = true;
            Q_EMIT changed();
            break;
        }
        reportSaveError(outcome.message, QStringLiteral("saveProducts"));
        failures << QStringLiteral("• %1: %2").arg(label, outcome.shown);
    }

    // One change for all: the list and the form are shown again once.
    removeProducts(saved);
    removeUsedClipboardItems();
    if (!context.isAlive())
        co_return;
    const int savedCount = int(saved.size());
    const int failedCount = int(failures.size());
    if (failedCount == 0 && savedCount > 0) {
        context.showPopup(QStringLiteral("Success"),
                          QStringLiteral("All %1 product%2 saved successfully!")
                              .arg(savedCount)
                              .arg(plural(savedCount)),
                          ScreenContext::Icon::success, green);
    } else if (failedCount > 0 && savedCount > 0) {
        context.showPopup(QStringLiteral("Partial Success"),
                          QStringLiteral("%1 product%2 saved successfully.\n%3 failed:\n%4\n"
                                         "Failed products remain in the list.")
                              .arg(savedCount)
                              .arg(plural(savedCount))
                              .arg(failedCount)
                              .arg(failedDetails(failures)),
                          ScreenContext::Icon::warning, amber);
    } else if (failedCount > 0) {
        context.showPopup(QStringLiteral("Error"),
                          QStringLiteral("Failed to save %1 product%2:\n%3")
                              .arg(failedCount)
                              .arg(plural(failedCount))
                              .arg(failedDetails(failures)),
                          ScreenContext::Icon::error, red);
    }
}
