#pragma once

#include <QString>

// Proof Key for Code Exchange (RFC 7636, method S256): the program that starts a
// sign-in keeps a fresh verifier and sends only its challenge with the authorize
// address; the code exchange carries the verifier, so a code read on its way back
// (another user of the computer sees every command line) is worth nothing alone.
namespace pkce {

// 32 bytes from the system's secure random source, Base64url without padding: 43
// characters of the verifier's alphabet.
QString makeVerifier();
// Base64url (no padding) of the SHA-256 of the verifier's ASCII text.
QString challengeOf(const QString& verifier);

inline const QString method = QStringLiteral("S256");

} // namespace pkce
