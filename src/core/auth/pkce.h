#pragma once

#include <QString>

// Proof Key for Code Exchange (RFC 7636, S256): the program keeps a fresh verifier,
// the authorize address carries its challenge, and the code exchange sends the
// verifier, so that a code read on its way back is no use to anyone else.
namespace pkce {

// 32 bytes from the system's secure random source, Base64url without padding
// (43 characters).
QString makeVerifier();
// Base64url without padding of the verifier's SHA-256.
QString challengeOf(const QString& verifier);
// The challenge method of `challengeOf`.
inline constexpr const char* method = "S256";

} // namespace pkce
