/*
 * Runs one OAuth approval from start to end: it builds the store's authorize address, waits for
 * the browser to bring back the callback, checks that callback, and has the backend exchange the
 * code for a token. The state, the verifier and the normalized store name are made before the
 * browser opens, and the answers are held against them afterwards. Each refusal is thrown inside
 * authenticate() and caught there, so the caller reads the outcome from the result.
 */
#include "shopify_oauth_service.h"

#include "core/api/backend_api_client.h"
#include "core/auth/oauth_state.h"
#include "core/auth/pkce.h"
#include "core/net/web_address.h"
#include "core/ports/oauth_browser.h"
#include "shopify_failure.h"
#include "shopify_product.h"

#include <QUrlQuery>

namespace {

const QString callbackScheme = QStringLiteral("trovique");

// Absent, null and non-text members all give nullopt, as does an answer that is no object, so
// callers need one test for all of them.
std::optional<QString> textMember(const Json& answer, const char* key) {
    if (!answer.is_object() || !answer.contains(key) || !answer[key].is_string())
        return std::nullopt;
    return QString::fromStdString(answer[key].get<std::string>());
}

// A store named where only `store` may be: refused, with a line in the log.
struct OtherStore {
    QString named;
};

// `store` must already be normalized, since only `named` is normalized here before the two are
// compared. On a mismatch the name is cut to 100 characters for both the log and the exception,
// because it comes from outside and may be of any length.
void requireStore(const QString& named, const QString& store, const char* where) {
    const QString normalized = shopify_product::normalizeShopDomain(named);
    if (normalized == store)
        return;
    qCWarning(logShopify).noquote()
        << QStringLiteral("The store approval's %1 named the store \"%2\", not \"%3\": refused")
               .arg(QLatin1String(where), named.left(100), store);
    throw OtherStore{named.left(100)};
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
    ShopifyOAuthResult result;
    std::optional<QString> failure;
    std::exception_ptr thrown;
    try {
        // Both values are new for each approval: the state ties the callback to this request, and
        // the verifier stays here until the exchange, while the browser carries only its
        // challenge.
        const QString state = generateOAuthState();
        const QString verifier = pkce::makeVerifier();
        const QString store = shopify_product::normalizeShopDomain(shopDomain);
        // The service's own page that hands the callback on, when it names one: the
        // code must not cross the network in the clear.
        const bool servicePage = callbackUrl && !callbackUrl->trimmed().isEmpty();
        // Checked before the browser opens. The flag is set on `result`, which lives outside the
        // try block, so it is still there after the throw below.
        if (servicePage && !isSecureOrLoopback(QUrl(callbackUrl->trimmed()))) {
            result.redirectNotSecure = true;
            throw ShopifyOAuthException(
                QStringLiteral("The service's Shopify redirect address is not secure"));
        }
        const QString redirect = servicePage
                                     ? callbackUrl->trimmed()
                                     : callbackScheme + QStringLiteral("://shopify/callback");
        QString pages = otherStorePages_.value_or(QStringLiteral("https://{store}"));
        pages.replace(QStringLiteral("{store}"), store);
        QUrl start(pages + QStringLiteral("/admin/oauth/authorize"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("client_id"), clientId);
        query.addQueryItem(QStringLiteral("scope"),
                           QStringLiteral("write_products,read_locations"));
        query.addQueryItem(QStringLiteral("redirect_uri"), redirect);
        query.addQueryItem(QStringLiteral("state"), state);
        // An offline token (no per-user grant), bound to this program by its verifier.
        query.addQueryItem(QStringLiteral("code_challenge"), pkce::challengeOf(verifier));
        query.addQueryItem(QStringLiteral("code_challenge_method"), QLatin1String(pkce::method));
        start.setQuery(query);

        // The coroutine rests here until the browser hands over an address. The callback scheme is
        // passed even when the redirect is a service page, since that page hands the callback on.
        const QUrl callback = co_await browser_.authenticate(start, callbackScheme);
        const QUrlQuery answer(callback);
        const QString code = answer.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
        if (code.isEmpty())
            throw ShopifyOAuthException(UserText{QStringLiteral("oauth_no_code")});
        // A callback with another state, or with none, does not belong to this approval, so its
        // code must not reach the exchange.
        if (answer.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != state)
            throw ShopifyOAuthException(UserText{QStringLiteral("oauth_state_mismatch")});
        // The callback may leave the shop out. The exchange may not: its store name is required
        // and compared further down, before any token is put in the result.
        if (answer.hasQueryItem(QStringLiteral("shop")))
            requireStore(answer.queryItemValue(QStringLiteral("shop"), QUrl::FullyDecoded), store,
                         "callback");
        const Json exchanged = co_await client_.exchangeShopifyCode(code, store, verifier);
        const auto token = textMember(exchanged, "accessToken");
        const auto domain = textMember(exchanged, "shopDomain");
        if (!token || !domain)
            throw ShopifyOAuthException(UserText{QStringLiteral("shopify_no_token")});
        requireStore(*domain, store, "code exchange");
        // Set only after every check has passed, so a failed result never carries a token. The
        // domain kept is the normalized one asked for, not the spelling in the answer.
        result.success = true;
        result.accessToken = token;
        result.shopDomain = store;
        result.scope = textMember(exchanged, "scope");
        result.refreshToken = textMember(exchanged, "refreshToken");
        // The token check above has already turned away an answer that is no object, which value()
        // needs. A missing or non-numeric lifetime leaves expiresIn empty and is no failure.
        const Json expiresIn = exchanged.value("expiresIn", Json());
        if (expiresIn.is_number())
            result.expiresIn = expiresIn.get<double>();
        co_return result;
    } catch (const OtherStore& other) {
        // `thrown` stays null on this path: the caller learns of the other store from `otherStore`
        // and `error`, not from `failure`.
        result.otherStore = other.named;
        failure = QStringLiteral("The approval named another store: %1").arg(other.named);
    } catch (...) {
        thrown = std::current_exception();
        failure = errorText(thrown);
    }
    // Success has returned by now, so one of the handlers has set `failure`. Cancelling is
    // recognized by its text, in exactly these two spellings, and replaced by a single failure
    // that can be translated.
    if (failure->contains(QLatin1String("CANCELED")) ||
        failure->contains(QLatin1String("cancelled"))) {
        thrown = std::make_exception_ptr(Failure(UserText{QStringLiteral("auth_cancelled")}));
        failure = QStringLiteral("Authentication cancelled");
    }
    result.error = failure;
    result.failure = thrown;
    co_return result;
}
