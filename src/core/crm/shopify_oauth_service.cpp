/*
 * Runs Shopify's authorization-code flow as one coroutine: it builds the store's consent address,
 * waits for the browser to bring back the callback, checks it, and lets the backend client trade
 * the code for a token. A state made at the start travels through the browser and is compared on
 * return, which ties the answer to this attempt. An exception on the way ends as the error text of
 * the result, so callers test success instead of catching. Client and browser are held by
 * reference and must outlive a running authenticate.
 */
#include "shopify_oauth_service.h"

#include "core/api/backend_api_client.h"
#include "core/auth/oauth_state.h"
#include "core/ports/oauth_browser.h"
#include "shopify_product.h"

#include <QUrlQuery>

namespace {

const QString callbackScheme = QStringLiteral("trovique");

// A missing key and a value that is not text both give nothing. The contains test has to come
// before the lookup, since reading an absent key of a const object is undefined.
std::optional<QString> textMember(const Json& answer, const char* key) {
    if (!answer.is_object() || !answer.contains(key) || !answer[key].is_string())
        return std::nullopt;
    return QString::fromStdString(answer[key].get<std::string>());
}

} // namespace

ShopifyOAuthService::ShopifyOAuthService(BackendApiClient& client, OAuthBrowser& browser,
                                         std::optional<QString> otherStorePages)
    : client_(client)
    , browser_(browser)
    , otherStorePages_(std::move(otherStorePages)) {}

QCoro::Task<ShopifyOAuthResult>
ShopifyOAuthService::authenticate(std::optional<QString> callbackUrl, QString clientId,
                                  QString shopDomain) {
    std::optional<QString> failure;
    try {
        const QString state = generateOAuthState();
        const QString store = shopify_product::normalizeShopDomain(shopDomain);
        const QString redirect =
            callbackUrl.value_or(callbackScheme + QStringLiteral("://shopify/callback"));
        QString pages = otherStorePages_.value_or(QStringLiteral("https://{store}"));
        pages.replace(QStringLiteral("{store}"), store);
        QUrl start(pages + QStringLiteral("/admin/oauth/authorize"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("client_id"), clientId);
        query.addQueryItem(QStringLiteral("scope"),
                           QStringLiteral("write_products,read_locations"));
        query.addQueryItem(QStringLiteral("redirect_uri"), redirect);
        query.addQueryItem(QStringLiteral("state"), state);
        query.addQueryItem(QStringLiteral("grant_options[]"), QStringLiteral("per-user"));
        start.setQuery(query);

        const QUrl callback = co_await browser_.authenticate(start, callbackScheme);
        const QUrlQuery answer(callback);
        const QString code = answer.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
        // The code is tested before the state, so a callback lacking both is reported as having no
        // code.
        if (code.isEmpty())
            throw ShopifyOAuthException(QStringLiteral("No authorization code received"));
        if (answer.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != state)
            throw ShopifyOAuthException(QStringLiteral("State mismatch - possible CSRF attack"));
        const QString shop = answer.hasQueryItem(QStringLiteral("shop"))
                                 ? answer.queryItemValue(QStringLiteral("shop"), QUrl::FullyDecoded)
                                 : store;
        const Json exchanged = co_await client_.exchangeShopifyCode(code, shop);
        const auto token = textMember(exchanged, "accessToken");
        const auto domain = textMember(exchanged, "shopDomain");
        if (!token || !domain)
            throw ShopifyOAuthException(QStringLiteral("The code exchange gave no access token"));
        // The values fill the struct by position, so they must follow the order of its fields. A
        // missing scope is no failure.
        ShopifyOAuthResult result{true, token, domain, textMember(exchanged, "scope")};
        co_return result;
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    // Reached only from the handler above, because success returns inside the try; failure
    // therefore holds a text here.
    ShopifyOAuthResult result;
    // The match is case-sensitive and covers these two spellings. Other texts pass through with
    // their kind in front.
    result.error = failure->contains(QLatin1String("CANCELED")) ||
                           failure->contains(QLatin1String("cancelled"))
                       ? QStringLiteral("Authentication cancelled")
                       : *failure;
    co_return result;
}
