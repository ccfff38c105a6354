/*
 * Hashes both ids with a line feed between them, so that "1" with "23" and "12" with "3" differ,
 * and keeps 32 of the 64 hex digits.
 */
#include "account_files.h"

#include <QCryptographicHash>

QString accountFileBase(const QString& companyId, const QString& userId) {
    const QByteArray owner = (companyId + QLatin1Char('\n') + userId).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(owner, QCryptographicHash::Sha256).toHex())
        .left(32);
}
