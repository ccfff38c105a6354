#pragma once

#include <QByteArray>
#include <QString>

// The service's own messages in the language a request asks for (its Accept-Language):
// English, French, German, Spanish or Polish. A message the table does not hold, or a
// language it has none in, stays as written.
namespace service_messages {

QString inLanguageOf(const QString& message, const QByteArray& acceptLanguage);

} // namespace service_messages
