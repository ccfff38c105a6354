#include "pkce.h"

#include "oauth_state.h"

#include <QCryptographicHash>

namespace pkce {

QString makeVerifier() {
    // The same making as a state's: 256 random bits in the unreserved characters.
    return generateOAuthState();
}

QString challengeOf(const QString& verifier) {
    return QString::fromLatin1(
        QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace pkce
