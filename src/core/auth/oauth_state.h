#pragma once

#include <QString>

// A fresh OAuth state: 32 bytes from the system's secure random source, Base64url
// without padding (43 characters).
QString generateOAuthState();
