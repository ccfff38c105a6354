/*
 * Reads request bodies and bearer tokens and builds JSON replies, with both error and success
 * bodies going through json(). The readers do not throw on bad input but return a discarded or
 * empty value, which the routes then test.
 */
#pragma once

#include "extract/json.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>

// Small helpers shared by the stand-in's routes.
namespace replies {

using Status = QHttpServerResponse::StatusCode;

inline QHttpServerResponse json(const Json& body, Status status = Status::Ok) {
    return QHttpServerResponse(QByteArrayLiteral("application/json"),
                               QByteArray::fromStdString(body.dump()), status);
}

// The service's error body: {"message": ...}.
inline QHttpServerResponse refuse(Status status, const char* message) {
    return json(Json{{"message", message}}, status);
}

// The envelope of the operations that wrap their record.
inline QHttpServerResponse envelope(Json data) {
    return json(Json{{"success", true}, {"data", std::move(data)}});
}

// The last argument turns exceptions off: bad JSON gives a discarded value, for which is_object()
// is false.
inline Json body(const QHttpServerRequest& request) {
    return Json::parse(request.body().toStdString(), nullptr, false);
}

inline QString text(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_string())
        return {};
    return QString::fromStdString(object[key].get<std::string>());
}

inline QString bearerToken(const QHttpServerRequest& request) {
    const QByteArray header = request.value("Authorization");
    // "Bearer " has seven characters, hence mid(7). Another scheme or no header gives an empty
    // string.
    return header.startsWith("Bearer ") ? QString::fromLatin1(header.mid(7)).trimmed() : QString();
}

} // namespace replies
