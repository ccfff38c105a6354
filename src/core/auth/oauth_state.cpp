/*
 * Fills an uninitialised buffer with system random numbers, taken as eight 32-bit words, and
 * returns it as URL-safe text.
 */
#include "oauth_state.h"

#include <QByteArray>
#include <QRandomGenerator>

QString generateOAuthState() {
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(bytes.data()),
                                         reinterpret_cast<quint32*>(bytes.data() + bytes.size()));
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}
