#include "private_network.h"

#include <QHostAddress>
#include <QUrl>

#include <array>
#include <utility>

namespace {

bool isLocalName(const QString& host) {
    // QUrl keeps the host in lower case; a name under ".local", not ".local" itself.
    const QLatin1String suffix(".local");
    return host.size() > suffix.size() && host.endsWith(suffix) &&
           !host.startsWith(QLatin1Char('.'));
}

bool isLocalAddress(const QHostAddress& address) {
    static const std::array<std::pair<QHostAddress, int>, 6> subnets = {{
        {QHostAddress(QStringLiteral("10.0.0.0")), 8},
        {QHostAddress(QStringLiteral("172.16.0.0")), 12},
        {QHostAddress(QStringLiteral("192.168.0.0")), 16},
        {QHostAddress(QStringLiteral("169.254.0.0")), 16},
        {QHostAddress(QStringLiteral("fc00::")), 7},
        {QHostAddress(QStringLiteral("fe80::")), 10},
    }};
    bool mapped = false;
    // An IPv4 address written as IPv6 (::ffff:192.168.1.5) is read as what it is.
    const quint32 ipv4 = address.toIPv4Address(&mapped);
    const QHostAddress plain = mapped ? QHostAddress(ipv4) : address;
    for (const auto& [subnet, length] : subnets) {
        if (plain.isInSubnet(subnet, length))
            return true;
    }
    return false;
}

} // namespace

bool isPlainHttpToLocalNetwork(const QUrl& url) {
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.host().isEmpty())
        return false;
    const QString host = url.host();
    const QHostAddress address(host);
    return address.isNull() ? isLocalName(host) : isLocalAddress(address);
}
