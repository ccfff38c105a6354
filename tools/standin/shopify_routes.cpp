// A Shopify store's Admin REST API 2024-01 and its OAuth page, for any store name,
// at {stand-in}/shopify/{store}/admin/....

#include "http_replies.h"
#include "password_hash.h"
#include "standin_server.h"

#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <set>

using namespace replies;

namespace {

QHttpServerResponse shopifyErrors(Status status, Json errors) {
    return json(Json{{"errors", std::move(errors)}}, status);
}

// Why Shopify would refuse the product, field by field; nothing when it is fine.
Json productProblems(const Json& product) {
    Json problems = Json::object();
    if (!product.is_object() || !product.value("title", Json()).is_string() ||
        product["title"].get<std::string>().empty())
        problems["title"] = Json::array({"can't be blank"});
    if (!product.is_object())
        return problems;
    const Json options = product.value("options", Json::array());
    const Json variants = product.value("variants", Json::array());
    // Shopify's limits, and each variant one distinct combination of the options' values.
    if (options.size() > 3)
        problems["options"] = Json::array({"can't have more than 3 options"});
    if (variants.size() > 100)
        problems["variants"] = Json::array({"can't have more than 100 variants"});
    std::set<std::string> combinations;
    for (const Json& variant : variants) {
        std::string combination;
        for (size_t i = 1; i <= options.size(); ++i) {
            const Json value = variant.value("option" + std::to_string(i), Json());
            const Json known = options[i - 1].value("values", Json::array());
            if (!value.is_string() || std::find(known.begin(), known.end(), value) == known.end())
                problems["variants"] = Json::array({"must name a value of every option"});
            combination += value.dump() + "/";
        }
        if (!options.empty() && !combinations.insert(combination).second)
            problems["variants"] = Json::array({"option values must be unique"});
        const Json price = variant.value("price", Json());
        bool readable = false;
        if (price.is_string())
            QString::fromStdString(price.get<std::string>()).toDouble(&readable);
        if (!readable && !price.is_number())
            problems["price"] = Json::array({"is not a number"});
    }
    for (const Json& image : product.value("images", Json::array())) {
        const bool source = image.value("src", Json()).is_string();
        const bool attachment = image.value("attachment", Json()).is_string() &&
                                !QByteArray::fromBase64(QByteArray::fromStdString(
                                                            image["attachment"].get<std::string>()),
                                                        QByteArray::AbortOnBase64DecodingErrors)
                                     .isEmpty();
        if (!source && !attachment)
            problems["images"] = Json::array({"is invalid"});
    }
    return problems;
}

constexpr qint64 firstProductId = 7'000'000'000;
constexpr qint64 firstVariantId = 8'000'000'000;

// A kept product as the store shows it: its id, and an id for each variant.
Json storedProduct(const Json& record) {
    Json product = record["body"];
    const qint64 id = firstProductId + record["id"].get<qint64>();
    product["id"] = id;
    if (!product.contains("variants") || !product["variants"].is_array())
        return product;
    qint64 number = 0;
    for (Json& variant : product["variants"]) {
        variant["id"] = firstVariantId + record["id"].get<qint64>() * 1000 + number++;
        variant["product_id"] = id;
    }
    return product;
}

// Only the named top-level fields of a product (all without a list).
Json onlyFields(const Json& product, const QString& fields) {
    if (fields.isEmpty())
        return product;
    Json kept = Json::object();
    for (const QString& field : fields.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const std::string key = field.trimmed().toStdString();
        if (product.contains(key))
            kept[key] = product[key];
    }
    return kept;
}

} // namespace

void StandinServer::addShopifyRoutes() {
    const auto tokenFits = [this](const QString& shop, const QHttpServerRequest& request) {
        return accounts_.isShopifyToken(shop,
                                        QString::fromUtf8(request.value("X-Shopify-Access-Token")));
    };
    const auto wrongToken = [] {
        return shopifyErrors(Status::Unauthorized, "[API] Invalid API key or access token "
                                                   "(unrecognized login or wrong password)");
    };
    serve("/shopify/<arg>/admin/oauth/authorize", Method::Get,
          [this](const QString& shop, const QHttpServerRequest& request) {
              const QUrlQuery query = request.query();
              const QUrl redirect(
                  query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
              const QString state =
                  query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
              if (!redirect.isValid() || redirect.scheme().isEmpty() || state.isEmpty() ||
                  query.queryItemValue(QStringLiteral("client_id")).isEmpty())
                  return refuse(Status::BadRequest, "The authorization request is incomplete");
              // The staff member approves at once: the store sends the browser back.
              const QString code = accounts_.issueShopifyCode(shop, now());
              QUrl back = redirect;
              QUrlQuery answer(redirect);
              answer.addQueryItem(QStringLiteral("code"), code);
              answer.addQueryItem(QStringLiteral("state"),
                                  QString::fromLatin1(QUrl::toPercentEncoding(state)));
              answer.addQueryItem(QStringLiteral("shop"), shop);
              back.setQuery(answer);
              QHttpServerResponse response(Status::Found);
              response.setHeader(QByteArrayLiteral("Location"), back.toEncoded());
              return response;
          });
    serve("/shopify/<arg>/admin/api/2024-01/shop.json", Method::Get,
          [tokenFits, wrongToken](const QString& shop, const QHttpServerRequest& request) {
              if (!tokenFits(shop, request))
                  return wrongToken();
              return json(
                  Json{{"shop",
                        {{"name", shop.toStdString()}, {"myshopify_domain", shop.toStdString()}}}});
          });
    serve("/shopify/<arg>/admin/api/2024-01/products.json", Method::Post,
          [this, tokenFits, wrongToken](const QString& shop, const QHttpServerRequest& request) {
              if (!tokenFits(shop, request))
                  return wrongToken();
              const Json input = body(request);
              const Json product = input.is_object() ? input.value("product", Json()) : Json();
              const Json problems = productProblems(product);
              if (!problems.empty())
                  return shopifyErrors(Status::UnprocessableEntity, problems);
              const qint64 id =
                  records_.add(QStringLiteral("shopify-products"), shop, QString(), product, now());
              Json created = product;
              created["id"] = firstProductId + id;
              return json(Json{{"product", created}}, Status::Created);
          });
    // The listing by ascending id: title (an exact title), since_id, limit (50 unless
    // named, at most 250) and fields, as the store takes them.
    serve("/shopify/<arg>/admin/api/2024-01/products.json", Method::Get,
          [this, tokenFits, wrongToken](const QString& shop, const QHttpServerRequest& request) {
              if (!tokenFits(shop, request))
                  return wrongToken();
              const QUrlQuery query = request.query();
              const auto value = [&query](const char* name) {
                  return query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
              };
              bool numbers = true;
              const auto number = [&numbers, &value](const char* name, qint64 otherwise) {
                  if (value(name).isEmpty())
                      return otherwise;
                  bool ok = false;
                  const qint64 read = value(name).toLongLong(&ok);
                  numbers = numbers && ok;
                  return read;
              };
              const qint64 since = number("since_id", 0);
              const qint64 limit = number("limit", 50);
              if (!numbers || limit < 1 || limit > 250)
                  return shopifyErrors(Status::BadRequest,
                                       Json{{"limit", "must be a number from 1 to 250"}});
              Json products = Json::array();
              for (const Json& record : records_.list(QStringLiteral("shopify-products"))) {
                  if (record["companyId"] != shop.toStdString())
                      continue;
                  const Json product = storedProduct(record);
                  if (product["id"].get<qint64>() <= since ||
                      (query.hasQueryItem(QStringLiteral("title")) &&
                       product.value("title", std::string()) != value("title").toStdString()))
                      continue;
                  products.push_back(onlyFields(product, value("fields")));
                  if (qint64(products.size()) == limit)
                      break;
              }
              return json(Json{{"products", std::move(products)}});
          });
}
