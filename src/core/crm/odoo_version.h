#pragma once

#include "extract/json.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <optional>

class QNetworkAccessManager;

// The version an Odoo server reports: its major number decides the protocol (JSON-2
// from 19 on) and whether it has API keys (from 14 on).
struct OdooServerVersion {
    int major = 0;
    QString text; // as the server writes it: "17.0", "saas~18.1"

    bool speaksJson2() const { return major >= 19; }
    bool hasApiKeys() const { return major >= 14; }
};

// The version in a text as Odoo writes it ("17.0", "saas~18.1", "19.0+e"); nothing
// when it names none.
std::optional<OdooServerVersion> odooVersionOfText(const QString& text);
// The answer of GET /web/version (19 and later): {"version_info": [19, 0, ...], "version"}.
std::optional<OdooServerVersion> odooVersionOfWebVersion(const Json& answer);
// The result of JSON-RPC /web/webclient/version_info (every version):
// {"server_version", "server_version_info": [17, 0, ...], ...}.
std::optional<OdooServerVersion> odooVersionOfVersionInfo(const Json& result);

// Asks the server at `url` for its version without any credentials: GET /web/version,
// else JSON-RPC /web/webclient/version_info. Throws OdooFailure: notOdoo when neither
// answers as Odoo, unreachable when no answer came.
QCoro::Task<OdooServerVersion> detectOdooVersion(QNetworkAccessManager& network, QString url,
                                                 std::chrono::milliseconds timeLimit);
