#include "pkce.h"

#include "oauth_state.h"

#include <QCryptographicHash>

namespace pkce {

QString makeVerifier() {
    // The same 32 random bytes in Base64url as a state: 43 characters of the
    // verifier's alphabet.
    return generateOAuthState();
}

QString challengeOf(const QString& verifier) {
    const QByteArray digest =
        QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256);
    return QString::fromLatin1(
        digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace pkce
