#pragma once

#include <QByteArray>
#include <QString>

// Salted PBKDF2-SHA256 password hashes, written "pbkdf2-sha256$iterations$salt$hash"
// (Base64), and random opaque tokens.
namespace passwords {

// The cost of a hash as real services choose it; tests may ask for a low one.
inline constexpr int defaultIterations = 120'000;

QString hash(const QString& password, int iterations = defaultIterations);
bool matches(const QString& password, const QString& stored);
// A random URL-safe token of 32 bytes.
QString randomToken();
// The SHA-256 of a token, as stored (tokens themselves are never kept).
QString tokenDigest(const QString& token);

} // namespace passwords
