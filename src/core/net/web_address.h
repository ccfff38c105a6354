#pragma once

#include <QString>

class UrlLauncher;

// Opens an address that came from the service in the system browser, but only a web
// address: an http or https address with a host. Anything else (file:, javascript:,
// an address without a host) never reaches the launcher; the caller shows it as text.
// Whether the browser opened it.
bool openWebAddress(UrlLauncher& launcher, const QString& address);

// Whether the address is one that openWebAddress would hand to the browser.
bool isWebAddress(const QString& address);
