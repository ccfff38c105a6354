// Shopify's part, for any store name: a store's OAuth page, its GraphQL Admin API at
// {stand-in}/shopify/{store}/admin/api/{version}/graphql.json, its client-credentials
// grant and a local upload target for staged pictures; and the service's part: the
// code exchange, the token renewal and the redirect page that hands the store's
// callback to the program.

#include "http_replies.h"
#include "standin_server.h"

#include <QDateTime>
#include <QUrl>
#include <QUrlQuery>

using namespace replies;

namespace {

// Shopify sends `errors` in two shapes, and both pass through here: plain text for a wrong
// version, a refused app or a bad token, and an array of message objects for a malformed request
// body.
QHttpServerResponse shopifyErrors(Status status, Json errors) {
    return json(Json{{"errors", std::move(errors)}}, status);
}

// The service's answer with a store's token.
Json tokenAnswer(const QString& shop, const ShopifyGrants::Issued& issued) {
    // The scope text appears again in the client-credentials answer below, so a change to one
    // belongs in the other as well. `expiresIn` is in seconds, not a point in time.
    Json answer{{"accessToken", issued.accessToken.toStdString()},
                {"shopDomain", shop.toStdString()},
                {"scope", "write_products,read_locations"},
                {"expiresIn", issued.expiresIn}};
    // A grant without a refresh token leaves the key out altogether instead of sending null.
    if (issued.refreshToken)
        answer["refreshToken"] = issued.refreshToken->toStdString();
    return answer;
}

// The store a request names, when it is the user's company's own store as the service
// knows it; empty otherwise.
QString companyStore(const AccountStore& accounts, const AccountStore::User& user,
                     const Json& input) {
    // The connection is looked up by the signed-in user's company, so naming another company's
    // store yields an empty string. Both callers take empty as a refusal and answer Forbidden
    // before a code or refresh token is touched.
    const QString shop = text(input, "shop");
    if (shop.isEmpty() || text(accounts.crmConnectionOf(user.companyId), "shopDomain") != shop)
        return {};
    return shop;
}

qint64 steadyMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

// The sign-in runs over three of these routes: the authorize page issues a code bound to the
// challenge, the redirect page may carry it on to the program, and direct-exchange trades it for
// tokens with the verifier. After that, direct-refresh renews them and the GraphQL route takes the
// access token.
void StandinServer::addShopifyRoutes() {
    // One constant serves both the check of `redirect_uri` and the route of the redirect page, so
    // the address the store accepts is the one that is served.
    const QString callback = QStringLiteral("/api/auth/shopify/redirect");
    serve("/shopify/<arg>/admin/oauth/authorize", Method::Get,
          [this, callback](const QString& shop, const QHttpServerRequest& request) {
              const QUrlQuery query = request.query();
              const auto value = [&query](const char* name) {
                  return query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
              };
              const QUrl redirect(value("redirect_uri"));
              // The app's allowed redirection addresses: the program's own, or the
              // service's page that hands the callback on.
              const bool allowed =
                  redirect.toString() == QLatin1String("trovique://shopify/callback") ||
                  redirect.toString() == address() + callback;
              if (!allowed || value("state").isEmpty() || value("client_id").isEmpty())
                  return refuse(Status::BadRequest, "The authorization request is incomplete");
              if (value("code_challenge").isEmpty() ||
                  value("code_challenge_method") != QLatin1String("S256"))
                  return refuse(Status::BadRequest, "A code challenge (S256) is required");
              // The staff member approves at once: the store sends the browser back.
              const QString code = shopifyGrants_.issueCode(shop, value("code_challenge"), now());
              QUrl back = redirect;
              QUrlQuery answer(redirect);
              answer.addQueryItem(QStringLiteral("code"), code);
              // QUrlQuery expects values that are already percent-encoded. Without this step a
              // state holding the literal text `x%41` would come back as `xA`; encoded as `x%2541`
              // it decodes to what the client sent, which it needs in order to compare the two.
              answer.addQueryItem(QStringLiteral("state"),
                                  QString::fromLatin1(QUrl::toPercentEncoding(value("state"))));
              answer.addQueryItem(QStringLiteral("shop"), shopify_.callbackShop(shop));
              back.setQuery(answer);
              QHttpServerResponse response(Status::Found);
              response.setHeader(QByteArrayLiteral("Location"), back.toEncoded());
              return response;
          });
    // The service's redirect page: a store sends the browser here, the page sends it on.
    serve(callback.toLatin1().constData(), Method::Get, [](const QHttpServerRequest& request) {
        QUrl program(QStringLiteral("trovique://shopify/callback"));
        // The query is handed on as a whole, so code, state and shop reach the program just as the
        // store wrote them.
        program.setQuery(request.query());
        QHttpServerResponse response(Status::Found);
        response.setHeader(QByteArrayLiteral("Location"), program.toEncoded());
        return response;
    });
    serveSignedIn("/api/auth/shopify/direct-exchange", Method::Post,
                  [this](const User& user, const QHttpServerRequest& request) {
                      const Json input = body(request);
                      const QString shop = companyStore(accounts_, user, input);
                      if (shop.isEmpty())
                          return refuse(Status::Forbidden, "This is not your company's store");
                      const auto issued = shopifyGrants_.exchangeCode(
                          text(input, "code"), shop, text(input, "codeVerifier"), now());
                      if (!issued)
                          return refuse(Status::BadRequest,
                                        "The Shopify code is invalid, has expired or was not "
                                        "asked with this verifier");
                      return json(tokenAnswer(shop, *issued));
                  });
    serveSignedIn(
        "/api/auth/shopify/direct-refresh", Method::Post,
        [this](const User& user, const QHttpServerRequest& request) {
            const Json input = body(request);
            const QString shop = companyStore(accounts_, user, input);
            if (shop.isEmpty())
                return refuse(Status::Forbidden, "This is not your company's store");
            // The refresh token used stops working on success, so the client has to keep the new
            // one from this answer before it renews again.
            const auto issued = shopifyGrants_.refresh(shop, text(input, "refreshToken"), now());
            if (!issued)
                return refuse(Status::BadRequest, "The refresh token is invalid or has expired");
            return json(tokenAnswer(shop, *issued));
        });
    // The store's own app: form-encoded, as Shopify takes it.
    serve("/shopify/<arg>/admin/oauth/access_token", Method::Post,
          [this](const QString& shop, const QHttpServerRequest& request) {
              const QUrlQuery form(QString::fromUtf8(request.body()));
              const auto value = [&form](const char* name) {
                  return form.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
              };
              // The grant type is checked before the credentials, so a wrong type gets its own
              // error even when the client ID and secret are right.
              if (value("grant_type") != QLatin1String("client_credentials"))
                  return json(Json{{"error", "unsupported_grant_type"}}, Status::BadRequest);
              const auto issued = shopifyGrants_.clientCredentials(shop, value("client_id"),
                                                                   value("client_secret"), now());
              if (!issued)
                  return json(Json{{"error", "invalid_client"},
                                   {"error_description", "Client authentication failed"}},
                              Status::BadRequest);
              // These are OAuth's own snake_case names, unlike the camelCase of `tokenAnswer`, and
              // there is no refresh token: the app asks again with its secret once the token has
              // expired.
              return json(Json{{"access_token", issued->accessToken.toStdString()},
                               {"scope", "write_products,read_locations"},
                               {"expires_in", issued->expiresIn}});
          });
    // One route per version a client may name: a retired one falls forward to the
    // oldest supported, and the answer says which version served it.
    for (const QString& version : ShopifyStore::knownVersions()) {
        // Only `%1` is filled in here, giving for example
        // `/shopify/<arg>/admin/api/2026-04/graphql.json`; `<arg>` stays for the server to match
        // the store name.
        const QByteArray path =
            QStringLiteral("/shopify/<arg>/admin/api/%1/graphql.json").arg(version).toLatin1();
        // `version` is captured by value because the handler runs long after this loop has ended.
        serve(path.constData(), Method::Post,
              [this, version](const QString& shop, const QHttpServerRequest& request) {
                  const QStringList& supported = shopify_.supportedVersions();
                  // Versions compare as text, which follows the calendar because year and month
                  // have fixed widths. With 2026-01 to 2027-01 supported, 2027-04 gets Not Found,
                  // while 2025-10 is served as 2026-01. This relies on the supported list being
                  // sorted, oldest first, and not empty.
                  if (!supported.contains(version) && version > supported.last())
                      return shopifyErrors(Status::NotFound, "Not Found");
                  const QString served = supported.contains(version) ? version : supported.first();
                  QHttpServerResponse response = graphqlAnswer(shop, served, request);
                  // Set after the call, so refusals from `graphqlAnswer` carry the header too.
                  response.setHeader(QByteArrayLiteral("X-Shopify-Api-Version"), served.toLatin1());
                  return response;
              });
    }
    serve("/shopify-uploads/<arg>", Method::Post,
          [this](const QString& id, const QHttpServerRequest& request) {
              // One refusal covers an unknown upload, one already filled, a malformed form, a
              // wrong key and a file that is no picture.
              if (!shopify_.receiveUpload(id, request.value("Content-Type"), request.body()))
                  return QHttpServerResponse(
                      QByteArrayLiteral("application/xml"),
                      QByteArrayLiteral("<Error><Code>InvalidArgument</Code></Error>"),
                      Status::BadRequest);
              return QHttpServerResponse(Status::NoContent);
          });
}

QHttpServerResponse StandinServer::graphqlAnswer(const QString& shop, const QString& version,
                                                 const QHttpServerRequest& request) {
    // Comes before the token check, so a refused app gets Forbidden even with a good token.
    // Requests turned down here, at the token or at the body take nothing from the rate limit and
    // are not recorded.
    if (shopify_.refusesApp())
        return shopifyErrors(Status::Forbidden,
                             "[API] This app may not reach the store from this address");
    if (!shopifyGrants_.admits(shop, QString::fromUtf8(request.value("X-Shopify-Access-Token")),
                               now()))
        return shopifyErrors(Status::Unauthorized, "[API] Invalid API key or access token "
                                                   "(unrecognized login or wrong password)");
    const Json input = body(request);
    const QString document = text(input, "query");
    // Missing variables become an empty object, but an explicit null or a list is refused below.
    // The type test comes first because `value()` throws on JSON that is not an object.
    const Json variables = input.is_object() ? input.value("variables", Json::object()) : Json();
    if (document.isEmpty() || !variables.is_object())
        return shopifyErrors(
            Status::BadRequest,
            Json::array({{{"message", "A query and its variables are required"}}}));
    QString problem;
    const auto read = ShopifyStore::read(document, &problem);
    // A document that cannot be read is answered in GraphQL's manner, with errors in the body and
    // no error status passed on, and costs nothing from the bucket.
    const ShopifyStore::Answer answer =
        read ? shopify_.answer(shop, *read, variables, address(), now(), steadyMs())
             : ShopifyStore::Answer{
                   Json{{"errors", Json::array({{{"message", problem.toStdString()}}})}}, false};
    // Throttled answers and unreadable documents are recorded too. The version kept is the one
    // that served the request, which may differ from the one in the path.
    records_.add(QStringLiteral("shopify-graphql"), shop, QString(),
                 Json{{"version", version.toStdString()},
                      {"query", document.toStdString()},
                      {"variables", variables},
                      {"answer", answer.body}},
                 now());
    return json(answer.body);
}
