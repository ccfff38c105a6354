// A few shop pages, for the page readers and the models to read.

#include "http_replies.h"
#include "standin_server.h"

#include <QFile>
#include <QRegularExpression>

using namespace replies;

void StandinServer::addRetailRoutes() {
    serve("/shop/<arg>", Method::Get, [](const QString& page, const QHttpServerRequest&) {
        static const QRegularExpression name(QStringLiteral("^[a-z0-9-]+$"));
        QFile file(QStringLiteral(":/standin/pages/%1.html").arg(page));
        if (!name.match(page).hasMatch() || !file.open(QIODevice::ReadOnly))
            return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"),
                                       QByteArrayLiteral("<h1>Not found</h1>"), Status::NotFound);
        return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"), file.readAll());
    });
}
