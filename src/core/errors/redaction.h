#pragma once

#include "extract/json.h"

#include <QString>
#include <QStringList>

// What a peer answers may echo what it was sent ("bad key Bearer sk-…"): before such a
// text is shown or logged, each secret in it gives way to a mark. Secrets shorter
// than `shortestSecret` are left alone: they would hide ordinary words.
namespace redaction {

inline const QString mark = QStringLiteral("…");
inline constexpr qsizetype shortestSecret = 6;

QString withoutSecrets(QString text, const QStringList& secrets);
// The same in every text of a value, names of members too.
Json withoutSecrets(const Json& value, const QStringList& secrets);

} // namespace redaction
