#include "product_fetch.h"

#include "clipboard_view_model.h"
#include "core/api/user_messages.h"
#include "core/async/until_cancelled.h"
#include "core/errors/failure.h"
#include "core/extraction/page_reading_budget.h"
#include "core/extraction/page_unreadable.h"
#include "core/logging/log.h"
#include "core/net/picture_download.h"
#include "core/ports/screen_context.h"
#include "core/products/product_view_model.h"
#include "form_filling.h"
#include "raw_value_text.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(logImageAutoLoad)

namespace {

// A fetch loads this many of the page's pictures at the most, so many at a time.
constexpr qsizetype maxPictures = 10;
constexpr qsizetype picturesAtOnce = 3;

// The product's values as texts: the raw data's entries when there are any (not its
// keywords, its picture addresses nor the page's own address, which a card would only
// fetch again), else the common values.
QStringList valueTexts(const ExtractedProduct& product) {
    QStringList texts;
    const auto add = [&texts, &product](const QString& text) {
        if (!text.isEmpty() && text != product.url && !texts.contains(text))
            texts << text;
    };
    if (!product.rawData.empty()) {
        for (const auto& [key, value] : product.rawData.items())
            if (key != "imageUrls" && key != "image" && key != "url" && !key.starts_with('@') &&
                !value.is_null())
                add(rawValueText(value));
        return texts;
    }
    add(product.name.value_or(QString()));
    add(product.description.value_or(QString()));
    add(product.sku.value_or(QString()));
    add(product.price && product.currency ? *product.price + QLatin1Char(' ') + *product.currency
                                          : product.price.value_or(QString()));
    add(product.brand.value_or(QString()));
    add(product.category.value_or(QString()));
    return texts;
}

QString noticeOf(const ScreenContext& context, const ClipboardViewModel& clipboard,
                 ScreenContext::Kind& kind) {
    kind = ScreenContext::Kind::success;
    if (clipboard.lastExtractionMethod() == ExtractionMethod::ai && clipboard.lastAIProvider())
        return context.translate(QStringLiteral("product_data_found_ai"))
            .replace(QLatin1String("{provider}"), *clipboard.lastAIProvider());
    if (!clipboard.lastFallbackReason())
        return context.translate(QStringLiteral("product_data_found_rule_based"));
    kind = ScreenContext::Kind::warning;
    const QString reason =
        clipboard.lastFallbackFailure()
            ? getUserFriendlyErrorMessage(clipboard.lastFallbackFailure(), context.texts())
            : withoutKinds(*clipboard.lastFallbackReason());
    return context.translate(QStringLiteral("product_data_found_ai_fallback"))
        .replace(QLatin1String("{reason}"), reason);
}

// Said after the notice when the page states more variants than a product takes.
QString variantsCutNote(const ScreenContext& context, const ExtractedProduct& product) {
    return product.variantsCut
               ? QStringLiteral(". ") + context.translate(QStringLiteral("variants_limited"))
               : QString();
}

QString crmTypeOf(const std::optional<Json>& connection) {
    if (connection && connection->is_object() && connection->contains("crmType") &&
        (*connection)["crmType"].is_string())
        return QString::fromStdString((*connection)["crmType"].get<std::string>());
    return QStringLiteral("odoo");
}

// The picture addresses worth a download, in the page's order.
QStringList firstPictures(const QStringList& candidates) {
    QStringList addresses;
    for (const QString& address : candidates)
        if (!address.isEmpty() && addresses.size() < maxPictures)
            addresses << address;
    return addresses;
}

// The bytes of a picture's Base64 text; nothing when it is empty or no Base64.
std::optional<QByteArray> decoded(const QString& base64) {
    const auto bytes =
        QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (base64.isEmpty() || !bytes)
        return std::nullopt;
    return *bytes;
}

// What the user reads of a failed fetch: what became of the page when it could not be
// read, else the failure inside a sentence.
QString fetchFailureText(const ScreenContext& context, std::exception_ptr error) {
    const QString told = getUserFriendlyErrorMessage(error, context.texts());
    try {
        std::rethrow_exception(error);
    } catch (const PageUnreadable&) {
        return told;
    } catch (const PageReadingTooLong&) {
        return told;
    } catch (...) {
    }
    return context.translate(QStringLiteral("extraction_failed"))
        .replace(QLatin1String("{error}"), told);
}

// The fetch's steps as the progress shows them: the page, the models (the one asked
// now by its name), the rules.
QList<ScreenContext::Step> progressSteps(const FetchSteps& steps, const ScreenContext& context) {
    using State = ScreenContext::Step::State;
    const auto state = [](FetchSteps::State step) {
        switch (step) {
        case FetchSteps::State::running:
            return State::running;
        case FetchSteps::State::done:
            return State::done;
        case FetchSteps::State::skipped:
            return State::skipped;
        case FetchSteps::State::failed:
            return State::failed;
        case FetchSteps::State::waiting:
            break;
        }
        return State::waiting;
    };
    QString models = context.translate(QStringLiteral("fetch_step_models"));
    if (steps.models == FetchSteps::State::skipped)
        models = context.translate(QStringLiteral("fetch_step_no_models"));
    else if (!steps.model.isEmpty())
        models = context.translate(QStringLiteral("fetch_step_model_named"),
                                   {{QStringLiteral("model"), steps.model}});
    return {{context.translate(QStringLiteral("fetch_step_page")), state(steps.page)},
            {models, state(steps.models)},
            {context.translate(QStringLiteral("fetch_step_rules")), state(steps.rules)}};
}

// Whether a page fetched into a product already goes into another one.
QCoro::Task<bool> askToFetchAgain(ScreenContext& context, QString url) {
    const QStringList choices{context.translate(QStringLiteral("fetch_again")),
                              context.translate(QStringLiteral("cancel"))};
    const QString title = context.translate(QStringLiteral("fetch_again_title"));
    const QString message = context.translate(QStringLiteral("fetch_again_message"),
                                              {{QStringLiteral("address"), url}});
    const std::optional<int> answer = co_await context.askChoice(title, message, choices);
    co_return answer == 0;
}

} // namespace

QCoro::Task<> handleFetchProductFromUrl(ScreenContext& context, ClipboardViewModel& clipboard,
                                        ProductViewModel& products, PictureDownloader& pictures,
                                        std::optional<Json> crmConnectionInfo, QString url) {
    QPointer<ClipboardViewModel> clips(&clipboard);
    QPointer<ProductViewModel> form(&products);
    // A page that made a product in this session makes another only when the user says so.
    const auto fate = clipboard.pageAddressFate(url);
    const bool again = fate && fate->madeProduct;
    if (again) {
        const bool fetchAgain = co_await askToFetchAgain(context, url);
        if (!fetchAgain || !clips || !form || !context.isAlive())
            co_return;
    }
    // The user may stop waiting: a page or a model that answers slowly takes its time
    // limit, the workspace is theirs again at once.
    const auto cancelled = std::make_shared<Settled>();
    const std::function<void()> cancel = [cancelled] { Q_EMIT cancelled->settled(); };
    context.showStepProgress(context.translate(QStringLiteral("extracting_product_data")),
                             progressSteps(FetchSteps{}, context), cancel);
    // The progress follows the fetch's steps while this frame waits.
    QObject follower;
    QObject::connect(
        &clipboard, &ClipboardViewModel::fetchStepsChanged, &follower, [&context, &clipboard] {
            context.updateProgressSteps(progressSteps(clipboard.fetchSteps(), context));
        });
    bool progressOpen = true;
    // The progress lies over the window: it goes also when the screen went first.
    const auto closeProgress = [&context, &progressOpen] {
        if (progressOpen)
            context.closeProgress();
        progressOpen = false;
    };
    std::optional<ExtractedProduct> product;
    std::optional<quint64> filled;
    try {
        QCoro::Task<std::optional<ExtractedProduct>> extraction =
            clipboard.extractProductFromUrl(url);
        std::optional<std::optional<ExtractedProduct>> fetched =
            co_await untilCancelled(std::move(extraction), *cancelled);
        if (!fetched) {
            // Nothing of it reaches the form or the clipboard: it ends within its limits.
            progressOpen = false;
            qCInfo(logExtraction).noquote()
                << "The fetch was cancelled; it ends on its own:" << url;
            co_return;
        }
        product = std::move(*fetched);
        if (!product || !product->hasData()) {
            if (clips)
                clips->notePageFetched(url, false);
            closeProgress();
            if (context.isAlive())
                context.showNotice(context.translate(QStringLiteral("no_product_data_found")),
                                   ScreenContext::Kind::warning);
            co_return;
        }
        if (clips) {
            addExtractedTextsToClipboard(*clips, *product);
            clips->notePageFetched(url, true);
        }
        if (form) {
            if (again && !form->isBlank(form->currentProductIndex()))
                form->addProduct();
            form_filling::fillFields(*form, *product, crmTypeOf(crmConnectionInfo));
            form->setSourceAddress(form->currentProductIndex(), url);
            filled = form->currentProduct().id;
        }
        // The user works on while the pictures arrive.
        closeProgress();
        if (context.isAlive() && clips) {
            ScreenContext::Kind kind = ScreenContext::Kind::success;
            const QString notice =
                noticeOf(context, *clips, kind) + variantsCutNote(context, *product);
            context.showNotice(notice, kind);
        }
    } catch (...) {
        closeProgress();
        if (context.isAlive())
            context.showNotice(fetchFailureText(context, std::current_exception()),
                               ScreenContext::Kind::error);
        co_return;
    }
    const std::optional<QString> pictureField =
        form ? form_filling::pictureField(*form, crmTypeOf(crmConnectionInfo)) : std::nullopt;
    co_await loadFetchedPictures(context, clips.data(), form.data(), pictures, product->imageUrls,
                                 filled, pictureField);
}

void addExtractedTextsToClipboard(ClipboardViewModel& clipboard, const ExtractedProduct& product) {
    for (const QString& text : valueTexts(product))
        clipboard.addClipboardItem(ClipboardItem::fromText(text));
}

QCoro::Task<> populateFormFromExtractedProduct(ScreenContext& context, ProductViewModel& products,
                                               PictureDownloader& pictures,
                                               ExtractedProduct product, QString crmType,
                                               QString address) {
    form_filling::fillFields(products, product, crmType);
    products.setSourceAddress(products.currentProductIndex(), address);
    co_await loadFetchedPictures(context, nullptr, &products, pictures, product.imageUrls,
                                 products.currentProduct().id,
                                 form_filling::pictureField(products, crmType));
}

QCoro::Task<> loadFetchedPictures(ScreenContext& context, ClipboardViewModel* clipboard,
                                  ProductViewModel* products, PictureDownloader& pictures,
                                  QStringList addresses, std::optional<quint64> productId,
                                  std::optional<QString> pictureField) {
    QPointer<ClipboardViewModel> clips(clipboard);
    QPointer<ProductViewModel> form(products);
    bool formHasPicture = !productId || !pictureField;
    addresses = firstPictures(addresses);
    for (qsizetype start = 0; start < addresses.size(); start += picturesAtOnce) {
        if (!context.isAlive())
            co_return;
        // A few downloads run side by side; their pictures are taken in the page's order,
        // and each that was started is waited for.
        std::vector<QCoro::Task<std::optional<QString>>> downloads;
        const qsizetype end = std::min(start + picturesAtOnce, addresses.size());
        for (qsizetype i = start; i < end; ++i)
            downloads.push_back(pictures.convertImageToBase64(addresses[i]));
        for (qsizetype i = start; i < end; ++i) {
            const std::optional<QString> base64 = co_await std::move(downloads[size_t(i - start)]);
            if (!context.isAlive())
                continue;
            const std::optional<QByteArray> bytes = base64 ? decoded(*base64) : std::nullopt;
            if (!bytes) {
                qCDebug(logImageAutoLoad).noquote() << "Failed to download:" << addresses[i];
                continue;
            }
            if (clips)
                clips->addClipboardItem(ClipboardItem::fromImage(*bytes));
            if (formHasPicture || !form)
                continue;
            formHasPicture = true;
            // The product may have moved in the list meanwhile, or left it; a picture
            // put in by hand stays.
            const auto index = form->indexOfProduct(*productId);
            if (index && form->isFieldUnfilled(*index, *pictureField))
                form->updateField(*productId, *pictureField, base64->toStdString());
        }
    }
}
