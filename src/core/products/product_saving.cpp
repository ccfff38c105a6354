// Saving products: one or all, judging the destination's answers, telling the user,
// and keeping every product that was not saved.

#include "core/api/backend_api_client.h"
#include "core/api/user_messages.h"
#include "core/errors/failure.h"
#include "core/logging/log.h"
#include "core/net/request_error.h"
#include "core/ports/screen_context.h"
#include "core/storage/secure_storage_service.h"
#include "core/telemetry/error_reporting_service.h"
#include "extract/structured/json_text.h"
#include "product_repository.h"
#include "product_view_model.h"
#include "saved_products.h"

#include <QRegularExpression>

#include <map>

namespace {

// A null value counts as absent, so the name lookups below move on to their next candidate.
bool present(const Json& values, const char* key) {
    return values.contains(key) && !values[key].is_null();
}

// The first of the keys whose value is a text that is not empty.
QString firstText(const Json& values, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (present(values, key)) {
            const QString text = textOrJson(values[key]).trimmed();
            if (!text.isEmpty())
                return text;
        }
    }
    return {};
}

// A product's name and SKU as the record of saves keeps them, in Odoo's or Shopify's fields.
QString nameOf(const Json& values) {
    return firstText(values, {"name", "title"});
}

QString skuOf(const Json& values) {
    return firstText(values, {"default_code", "sku"});
}

// The name of a product in the single save's messages: title, else name.
QString productName(const Json& values, const ScreenContext& context) {
    if (present(values, "title"))
        return textOrJson(values["title"]);
    if (present(values, "name"))
        return textOrJson(values["name"]);
    return context.translate(QStringLiteral("unnamed_product"));
}

// Its label in the save-all summary: name, else title, else its position.
QString summaryLabel(const Json& values, size_t index, const ScreenContext& context) {
    if (present(values, "name"))
        return textOrJson(values["name"]);
    if (present(values, "title"))
        return textOrJson(values["title"]);
    return context.translate(QStringLiteral("product_number"),
                             {{QStringLiteral("number"), QString::number(index + 1)}});
}

struct Outcome {
    bool failed = false;
    QString message;           // the destination's words: reported, and read for a lost session
    QString shown;             // what the user reads
    bool unauthorized = false; // the destination answered with HTTP status 401
    bool crmCredentialsExpired = false;
    // A failure of a reason of its own (a peer's refusal in its words): never the
    // Trovique session's end, whatever words it holds.
    bool described = false;
};

// Keeps the full wording for the report and the session check, and gives the user the text that
// withoutKinds returns. Both flags stay false.
Outcome failedWith(const QString& message) {
    return {true, message, withoutKinds(message)};
}

// A failure thrown by the destination; a refused session shows in a request's status.
Outcome thrownOutcome(const ScreenContext& context) {
    Outcome outcome = failedWith(errorText(std::current_exception()));
    try {
        throw;
    } catch (const RequestError& error) {
        outcome.unauthorized = error.status() == 401;
        outcome.shown = getUserFriendlyErrorMessage(std::current_exception(), context.texts());
    } catch (const DestinationCredentialsExpired&) {
        outcome.crmCredentialsExpired = true;
    } catch (const Failure& failure) {
        // A failure of a reason and its parameters reads in the screen's language.
        if (const auto described = failure.describedIn(context.texts())) {
            outcome.shown = *described;
            outcome.described = true;
        }
    } catch (...) {
    }
    return outcome;
}

// A single save fails on "Error: ...", "false" or false.
Outcome judgeSingle(const Json& result) {
    // Null and objects count as saved, which includes the null that BackendRepository answers when
    // the service names no product.
    const bool failed =
        (result.is_string() && (textOrJson(result).startsWith(QLatin1String("Error:")) ||
                                textOrJson(result) == QLatin1String("false"))) ||
        result == false;
    if (!failed)
        return {};
    const QString text = result.is_string() ? textOrJson(result) : QStringLiteral("false");
    // Seven is the length of "Error: " with its space, so "Error: no stock" gives "no stock". The
    // size check keeps "false", with its five letters, whole.
    return failedWith(text.size() > 7 ? text.mid(7) : text);
}

// A save-all fails on "Error: ..." or "false" only.
Outcome judgeInLoop(const Json& result, const ScreenContext& context) {
    if (!result.is_string())
        return {};
    const QString text = textOrJson(result);
    if (text.startsWith(QLatin1String("Error:")))
        return failedWith(text.mid(7));
    if (text == QLatin1String("false"))
        return {true, QStringLiteral("Unknown error"), // the report's words; the user's below
                context.translate(QStringLiteral("unknown_error"))};
    return {};
}

enum class DuplicateChoice { save, skip, skipAll };

// What the question says of the product the destination has already like this one,
// for the product labelled `label`.
QString existingText(const ExistingProduct& existing, const QString& label,
                     const ScreenContext& context) {
    return context.translate(existing.sku.isEmpty() ? QStringLiteral("duplicate_product_same_name")
                                                    : QStringLiteral("duplicate_product_same_sku"),
                             {{QStringLiteral("sku"), existing.sku},
                              {QStringLiteral("existing"), existing.name},
                              {QStringLiteral("product"), label}});
}

// The same for a product saved before from this computer.
QString savedText(const FoundSaved& saved, const QString& label, const ScreenContext& context) {
    static const std::map<SavedMatch, QString> keys = {
        {SavedMatch::sku, QStringLiteral("duplicate_saved_same_sku")},
        {SavedMatch::sourceAddress, QStringLiteral("duplicate_saved_same_page")},
        {SavedMatch::name, QStringLiteral("duplicate_saved_same_name")},
    };
    const SavedProduct& product = saved.product;
    return context.translate(
        keys.at(saved.match),
        {{QStringLiteral("sku"), product.sku},
         {QStringLiteral("existing"), product.name.isEmpty() ? label : product.name},
         {QStringLiteral("date"),
          context.language().toString(product.savedAt.toLocalTime(), QLocale::ShortFormat)},
         {QStringLiteral("product"), label}});
}

// What the question says of a product like this one that exists already: at the
// destination, or, for a destination that cannot look its products up, among those saved
// from this computer. Nothing when there is none. A look-up that fails is logged and
// counts as none: the save goes on and tells its own failure.
QCoro::Task<std::optional<QString>> findDuplicate(std::shared_ptr<ProductRepository> repository,
                                                  std::shared_ptr<SavedProducts> saved,
                                                  Product product, Json converted, QString label,
                                                  ScreenContext& context) {
    if (repository->isTroviqueService()) {
        if (!saved)
            co_return std::nullopt;
        const auto found =
            saved->find(skuOf(product.values), product.sourceAddress, nameOf(product.values));
        co_return found ? std::optional(savedText(*found, label, context)) : std::nullopt;
    }
    std::optional<ExistingProduct> existing;
    try {
        existing = co_await repository->findExistingProduct(std::move(converted),
                                                            std::move(product.attributes),
                                                            std::move(product.variants), context);
    } catch (...) {
        qCWarning(logMain).noquote()
            << "Could not look for the product at" << repository->className()
            << "- saving it without the look-up:" << errorText(std::current_exception());
    }
    co_return existing ? std::optional(existingText(*existing, label, context)) : std::nullopt;
}

// Whether a product like one that exists already goes again: the user decides; a
// question dismissed, or a screen gone, skips.
QCoro::Task<DuplicateChoice> askAboutDuplicate(QString message, bool offerSkipAll,
                                               ScreenContext& context) {
    if (!context.isAlive())
        co_return DuplicateChoice::skip;
    QStringList choices;
    if (offerSkipAll)
        choices << context.translate(QStringLiteral("skip_all_duplicates"));
    choices << context.translate(QStringLiteral("save_anyway"))
            << context.translate(QStringLiteral("skip_duplicate"));
    const std::optional<int> answer = co_await context.askChoice(
        context.translate(QStringLiteral("duplicate_product_title")), message, choices);
    if (offerSkipAll && answer == 0)
        co_return DuplicateChoice::skipAll;
    co_return answer == (offerSkipAll ? 1 : 0) ? DuplicateChoice::save : DuplicateChoice::skip;
}

QString failedDetails(const QStringList& lines, const ScreenContext& context) {
    QStringList shown = lines.mid(0, 3);
    if (lines.size() > 3)
        shown << context.translatePlural(QStringLiteral("more_failures"), int(lines.size() - 3));
    return shown.join(QLatin1Char('\n'));
}

} // namespace

// Recognises a lost session from wording alone, for destinations that answer with an error text
// instead of throwing a request error with a status. The phrases are searched in lower case
// anywhere in the message.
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
    // "HTTP 401" and "status code: 401" match; a bare "401" does not, and the word boundaries keep
    // out "status 4010".
    return status.match(message).hasMatch();
}

QCoro::Task<std::optional<std::pair<QString, QString>>> ProductViewModel::getApiKeyAndUid() {
    const auto stored = co_await storageService_.getApiKeyAndUid();
    // A locked keychain whose unlocking the user declined reads as empty; the session
    // this program holds tells that apart from one that ended.
    if (!stored && apiClient_.accessToken())
        throw Failure(QStringLiteral("The keychain gave no session, but one is open"));
    if (!stored || !stored->second)
        co_return std::nullopt;
    co_return std::pair(stored->first, *stored->second);
}

// Called for ordinary save failures only; a lost session or expired credentials raise a flag
// instead. Without a reporting service it does nothing.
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

void ProductViewModel::noteSaved(const Product& product) {
    const QString destination = repository_->destination().wireName();
    if (saved_)
        saved_->add({nameOf(product.values), skuOf(product.values), product.sourceAddress,
                     destination, QDateTime::currentDateTimeUtc()});
    if (clipboard_ && !product.sourceAddress.isEmpty())
        clipboard_->pageSaved(product.sourceAddress, destination);
}

// Says that the product was saved and where it went and, where the destination has a
// page for it, offers to open that page in the browser.
void ProductViewModel::showSaved(const Json& result, ScreenContext& context) const {
    const SaveDestination destination = repository_->destination();
    const QString title = context.translate(QStringLiteral("success"));
    const QString message = context.translate(QStringLiteral("product_saved")) + QLatin1Char('\n') +
                            destination.savedText(context.texts());
    const std::optional<QUrl> record = repository_->recordAddress(result);
    if (record && openRecord_) {
        context.showPopupWithAction(title, message, ScreenContext::Kind::success,
                                    {destination.openText(context.texts()),
                                     [open = openRecord_, address = *record] { open(address); }});
        return;
    }
    context.showPopup(title, message, ScreenContext::Kind::success);
}

QCoro::Task<> ProductViewModel::saveProduct(ScreenContext& context) {
    const Product product = currentProduct();
    const Json values = repository_->filterProduct(product.values);
    if (values.empty()) {
        if (context.isAlive())
            context.showNotice(context.translate(QStringLiteral("tooltip_no_product_data")),
                               ScreenContext::Kind::warning);
        co_return;
    }
    const Json converted = repository_->processProductData(values, fieldSchema_);
    const std::optional<QString> existing = co_await findDuplicate(
        repository_, saved_, product, converted, productName(product.values, context), context);
    if (existing) {
        const DuplicateChoice choice = co_await askAboutDuplicate(*existing, false, context);
        if (choice != DuplicateChoice::save) {
            if (context.isAlive())
                context.showNotice(context.translate(QStringLiteral("duplicate_skipped")),
                                   ScreenContext::Kind::info);
            Q_EMIT saveFinished(product.id, SaveOutcome::skipped);
            co_return;
        }
    }
    Q_EMIT saveStarted(product.id);
    Outcome outcome;
    Json result;
    try {
        result = co_await repository_->createProduct(converted, product.attributes,
                                                     product.variants, context);
        outcome = judgeSingle(result);
    } catch (...) {
        outcome = thrownOutcome(context);
    }
    SaveOutcome ended = SaveOutcome::failed;
    if (!outcome.failed) {
        ended = SaveOutcome::saved;
        showSaved(result, context);
        noteSaved(product);
        // The saved one, wherever it stands now: the user may have moved on meanwhile.
        if (const auto index = indexOfProduct(product.id))
            removeProducts({size_t(*index)});
        removeUsedClipboardItems();
    } else if (outcome.crmCredentialsExpired) {
        ended = SaveOutcome::crmRefused;
        hasExpiredCrmCredentials_ = true;
    } else if (outcome.unauthorized || (!outcome.described && isAuthError(outcome.message))) {
        ended = SaveOutcome::sessionEnded;
        hasAuthError_ = true;
    } else {
        reportSaveError(outcome.message, QStringLiteral("saveProduct"));
        context.showPopup(
            context.translate(QStringLiteral("save_failed_title"),
                              {{QStringLiteral("product"), productName(product.values, context)}}),
            outcome.shown, ScreenContext::Kind::error);
    }
    Q_EMIT saveFinished(product.id, ended);
    Q_EMIT changed();
}

QCoro::Task<> ProductViewModel::saveProducts(ScreenContext& context) {
    std::vector<size_t> saved;
    QStringList failures;
    int skipped = 0;
    bool skipDuplicates = false;
    // No product is added or removed while the loop runs (the progress dialog or the
    // question holds the user), but values still arrive (a picture downloaded
    // meanwhile): each product is read when its turn comes.
    for (size_t index = 0; index < products_.size(); ++index) {
        const Product product = products_[index];
        const QString label = summaryLabel(product.values, index, context);
        const Json values = repository_->filterProduct(product.values);
        if (values.empty())
            continue;
        const Json converted = repository_->processProductData(values, fieldSchema_);
        const std::optional<QString> existing =
            co_await findDuplicate(repository_, saved_, product, converted, label, context);
        if (existing) {
            DuplicateChoice choice = DuplicateChoice::skip; // without asking after "skip all"
            if (!skipDuplicates)
                choice = co_await askAboutDuplicate(*existing, true, context);
            skipDuplicates = skipDuplicates || choice == DuplicateChoice::skipAll;
            if (choice != DuplicateChoice::save) {
                ++skipped;
                Q_EMIT saveFinished(product.id, SaveOutcome::skipped);
                continue;
            }
        }
        Q_EMIT saveStarted(product.id);
        Outcome outcome;
        try {
            const Json result = co_await repository_->createProduct(converted, product.attributes,
                                                                    product.variants, context);
            outcome = judgeInLoop(result, context);
        } catch (...) {
            outcome = thrownOutcome(context);
        }
        if (!outcome.failed) {
            saved.push_back(index);
            noteSaved(product);
            Q_EMIT saveFinished(product.id, SaveOutcome::saved);
            continue;
        }
        if (outcome.crmCredentialsExpired) {
            hasExpiredCrmCredentials_ = true;
            Q_EMIT saveFinished(product.id, SaveOutcome::crmRefused);
            Q_EMIT changed();
            break;
        }
        if (outcome.unauthorized || (!outcome.described && isAuthError(outcome.message))) {
            hasAuthError_ = true;
            Q_EMIT saveFinished(product.id, SaveOutcome::sessionEnded);
            Q_EMIT changed();
            break;
        }
        Q_EMIT saveFinished(product.id, SaveOutcome::failed);
        reportSaveError(outcome.message, QStringLiteral("saveProducts"));
        failures << context.translate(
            QStringLiteral("failed_product_line"),
            {{QStringLiteral("product"), label}, {QStringLiteral("reason"), outcome.shown}});
    }

    // One change for all: the list and the form are shown again once.
    removeProducts(saved);
    removeUsedClipboardItems();
    if (!context.isAlive())
        co_return;
    const int savedCount = int(saved.size());
    const int failedCount = int(failures.size());
    // Products skipped as duplicates stay in the list; the summary counts them.
    const QString skippedLine =
        skipped == 0 ? QString()
                     : context.translatePlural(QStringLiteral("duplicates_skipped_count"), skipped);
    QStringList lines;
    if (failedCount == 0 && savedCount > 0) {
        lines << context.translatePlural(skipped == 0 ? QStringLiteral("all_products_saved")
                                                      : QStringLiteral("products_saved_count"),
                                         savedCount);
    } else if (failedCount > 0 && savedCount > 0) {
        lines << context.translatePlural(QStringLiteral("products_saved_count"), savedCount)
              << context.translatePlural(QStringLiteral("products_failed_count"), failedCount)
              << failedDetails(failures, context)
              << context.translate(QStringLiteral("failed_products_remain"));
    } else if (failedCount > 0) {
        lines << context.translatePlural(QStringLiteral("save_all_failed"), failedCount)
              << failedDetails(failures, context);
    }
    if (skipped > 0)
        lines << skippedLine;
    const QString message = lines.join(QLatin1Char('\n'));
    if (failedCount == 0 && savedCount > 0) {
        context.showPopup(context.translate(QStringLiteral("success")), message,
                          ScreenContext::Kind::success);
    } else if (failedCount > 0 && savedCount > 0) {
        context.showPopup(context.translate(QStringLiteral("partial_success")), message,
                          ScreenContext::Kind::warning);
    } else if (failedCount > 0) {
        context.showPopup(context.translate(QStringLiteral("error")), message,
                          ScreenContext::Kind::error);
    } else if (skipped > 0) {
        context.showPopup(context.translate(QStringLiteral("no_product_saved")), skippedLine,
                          ScreenContext::Kind::info);
    }
}
