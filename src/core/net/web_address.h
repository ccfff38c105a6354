#pragma once

#include <QString>

class QUrl;
class UrlLauncher;

// Opens an address that came from the service in the system browser, but only a web
// address: an http or https address with a host. Anything else (file:, javascript:,
// an address without a host) never reaches the launcher; the caller shows it as text.
// Whether the browser opened it.
bool openWebAddress(UrlLauncher& launcher, const QString& address);

// Whether the address is one that openWebAddress would hand to the browser.
bool isWebAddress(const QString& address);

// Whether an address may carry a password or a token: https to any host, or plain
// http to this computer only (localhost, 127.0.0.0/8, ::1), where nothing crosses a
// network. The service address, the Odoo address and Shopify's store pages keep to it.
bool isSecureOrLoopback(const QUrl& url);
