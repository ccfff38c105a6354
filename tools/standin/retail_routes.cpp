// A few shop pages, and their pictures, for the page readers and the models to read.
// "{standin}" in a page stands for the stand-in's own address.

#include "http_replies.h"
#include "standin_server.h"

#include <QFile>
#include <QRegularExpression>

using namespace replies;

namespace {

bool isPlainName(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9-]+(\\.png)?$"));
    return plain.match(name).hasMatch();
}

QHttpServerResponse notFound() {
    return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"),
                               QByteArrayLiteral("<h1>Not found</h1>"), Status::NotFound);
}

} // namespace

void StandinServer::addRetailRoutes() {
    serve("/shop/<arg>", Method::Get, [this](const QString& page, const QHttpServerRequest&) {
        QFile file(QStringLiteral(":/standin/pages/%1.html").arg(page));
        if (!isPlainName(page) || !file.open(QIODevice::ReadOnly))
            return notFound();
        return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"),
                                   file.readAll().replace("{standin}", address().toUtf8()));
    });
    // Every product picture of the shop is the same small PNG.
    serve("/images/<arg>", Method::Get, [](const QString& name, const QHttpServerRequest&) {
        QFile file(QStringLiteral(":/standin/pictures/product.png"));
        if (!isPlainName(name) || !name.endsWith(QLatin1String(".png")) ||
            !file.open(QIODevice::ReadOnly))
            return notFound();
        return QHttpServerResponse(QByteArrayLiteral("image/png"), file.readAll());
    });
    // A hot-link guard: status 200 with a page instead of the picture.
    serve("/images/guarded/<arg>", Method::Get, [](const QString&, const QHttpServerRequest&) {
        return QHttpServerResponse(
            QByteArrayLiteral("text/html; charset=utf-8"),
            QByteArrayLiteral("<!DOCTYPE html><html><body><h1>Hot-linking is not allowed</h1>"
                              "<p>Please visit our shop to see this picture.</p></body></html>"));
    });
}
