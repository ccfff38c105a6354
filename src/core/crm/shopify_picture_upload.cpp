/*
 * Uploads a picture in two steps: the store is asked for a staged target, then the bytes are
 * posted there as a multipart form. The target's address, its form parameters and the resource
 * address all come from the store's answer and are checked before a byte of the picture is sent.
 * The caller gets the resource address back; each failure raised here is a ShopifyApiException.
 */
#include "shopify_picture_upload.h"

#include "core/net/http_client.h"
#include "core/net/request_error.h"
#include "core/net/web_address.h"
#include "shopify_direct_service.h"
#include "shopify_documents.h"
#include "shopify_product.h"

#include <QRandomGenerator>

namespace {

using Problem = ShopifyApiException::Problem;

// A null object, a missing key and a value that is not text all give an empty string, so the
// checks further down can test for emptiness alone.
QString textAt(const Json& object, const char* key) {
    const Json value = object.is_object() ? object.value(key, Json()) : Json();
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

[[noreturn]] void refuse(const QString& why) {
    throw ShopifyApiException(Problem::pictureRefused, why);
}

// A form part's name or value, as the target gave it: none may break out of its line.
QByteArray formText(const QString& text, bool name) {
    // A quote matters only in a name, which stands between quotes in the header line: a"b is
    // refused as a name but passes as a value.
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) ||
        (name && text.contains(QLatin1Char('"'))))
        refuse(QStringLiteral("The upload target's parameters are not form fields"));
    return text.toUtf8();
}

// multipart/form-data: the target's parameters, then the file, as storage targets take it.
QByteArray formOf(const Json& parameters, const QByteArray& boundary, const QByteArray& picture,
                  const QString& name, const QString& type) {
    QByteArray form;
    const auto part = [&form, &boundary](const QByteArray& disposition) {
        form += "--" + boundary + "\r\nContent-Disposition: form-data; " + disposition;
    };
    // The target's parameters are copied in the order given, ahead of the file.
    for (const Json& parameter : parameters) {
        part("name=\"" + formText(textAt(parameter, "name"), true) + "\"\r\n\r\n");
        form += formText(textAt(parameter, "value"), false) + "\r\n";
    }
    part("name=\"file\"; filename=\"" + formText(name, true) +
         "\"\r\nContent-Type: " + type.toLatin1() + "\r\n\r\n");
    // The closing boundary has two more dashes at its end, which tells the receiver that no part
    // follows.
    form += picture + "\r\n--" + boundary + "--\r\n";
    return form;
}

} // namespace

QCoro::Task<QString> uploadPicture(ShopifyDirectService& store, QNetworkAccessManager& network,
                                   QByteArray picture, QString name) {
    const QString type = shopify_product::pictureType(picture);
    // An array holding one object, since the mutation takes a list. The size goes as text: 2048
    // bytes become "2048".
    const Json input = Json::array({{{"resource", "IMAGE"},
                                     {"filename", name.toStdString()},
                                     {"mimeType", type.toStdString()},
                                     {"fileSize", std::to_string(picture.size())},
                                     {"httpMethod", "POST"}}});
    Json variables{{"input", input}};
    const Json data = co_await store.query(shopify_documents::stagePictures, std::move(variables));
    const Json staged = data.value("stagedUploadsCreate", Json());
    if (!staged.is_object())
        throw ShopifyApiException(Problem::badAnswer,
                                  QStringLiteral("The store named no upload target"));
    // These errors arrive inside an answer that otherwise succeeded, so they need a look of their
    // own. The first one is told, cut to 300 characters.
    const Json errors = staged.value("userErrors", Json::array());
    if (errors.is_array() && !errors.empty())
        refuse(textAt(errors[0], "message").left(300));
    // An empty or missing list gives a null target, whose empty address and resource are then
    // refused below.
    const Json targets = staged.value("stagedTargets", Json());
    const Json target = targets.is_array() && !targets.empty() ? targets[0] : Json();
    const QUrl url(textAt(target, "url"));
    const QString resource = textAt(target, "resourceUrl");
    const Json parameters = target.is_object() ? target.value("parameters", Json::array()) : Json();
    // The picture goes only where nothing else reads it on its way.
    if (!url.isValid() || !isSecureOrLoopback(url) || resource.isEmpty() || !parameters.is_array())
        refuse(QStringLiteral("The store's upload target is not a secure address"));

    // The body and the Content-Type header must carry the same boundary, and it must not occur in
    // the picture; 64 random bits make that practically certain.
    const QByteArray boundary =
        "trovique-" + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    HttpRequest request{.method = "POST",
                        .path = QString(),
                        .rawBody = formOf(parameters, boundary, picture, name, type)};
    request.setHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
    HttpClient client(network, url, ShopifyDirectService::defaultTimeLimit);
    HttpResponse response;
    try {
        response = co_await client.exchange(std::move(request));
    } catch (const RequestError& error) {
        // The request error travels along as the cause, from which shopifyFailureText() makes the
        // user's sentence.
        throw ShopifyApiException(Problem::noAnswer, error.message(), std::nullopt,
                                  std::current_exception());
    }
    // Any 2xx counts as stored, so 201 passes while 303 is refused.
    if (response.status < 200 || response.status > 299)
        refuse(QStringLiteral("The upload target answered with status %1").arg(response.status));
    // The resource address, not the upload address, is what names the picture from here on.
    co_return resource;
}
