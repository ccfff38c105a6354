#pragma once

class QUrl;

// Whether an address is plain http to a computer of the local network: a private or
// link-local IPv4 address (10/8, 172.16/12, 192.168/16, 169.254/16), a unique-local or
// link-local IPv6 address (fc00::/7, fe80::/10), or a ".local" name. Such an address
// may carry a secret once its user agreed; any other plain http address never does.
bool isPlainHttpToLocalNetwork(const QUrl& url);
