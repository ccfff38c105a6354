/*
 * Hands GraphQL exchanges to an outside Node script and brings back its verdict. Recorded
 * exchanges are first reshaped by recordedShopifyRequests; the check then writes them as JSON to a
 * temporary file, runs the script on it and returns exit code and output together. A status of -1
 * means that the script never came to a verdict.
 */
#include "shopify_schema_check.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

SchemaCheck checkAgainstShopifySchema(const Json& requests, bool expectFailures) {
    QTemporaryFile file;
    if (!file.open())
        return {-1, QStringLiteral("no temporary file for the requests")};
    file.write(QByteArray::fromStdString(requests.dump()));
    // The script opens the file by name, so the bytes must be written out before it starts; the
    // file goes when this function returns.
    file.flush();
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty())
        return {-1, QStringLiteral("no node program (scripts/setup installs nodejs)")};
    QStringList arguments{QStringLiteral(TROVIQUE_SCHEMA_CHECK), QStringLiteral("--modules"),
                          QStringLiteral(TROVIQUE_NODE_MODULES)};
    if (expectFailures)
        arguments << QStringLiteral("--expect-failures");
    arguments << file.fileName();
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(node, arguments);
    // A machine under load reads the published schema in seconds, not minutes.
    if (!check.waitForFinished(120'000))
        return {-1, QStringLiteral("the schema check did not end: ") +
                        QString::fromUtf8(check.readAll())};
    return {check.exitStatus() == QProcess::NormalExit ? check.exitCode() : -1,
            QString::fromUtf8(check.readAll())};
}

Json recordedShopifyRequests(const Json& records) {
    // Starts as an array, so that an empty list of records gives [] and not null.
    Json requests = Json::array();
    for (const Json& record : records) {
        const Json& exchange = record["body"];
        // A missing query or answer becomes null, missing variables an empty object.
        requests.push_back({{"query", exchange.value("query", Json())},
                            {"variables", exchange.value("variables", Json::object())},
                            {"answer", exchange.value("answer", Json())}});
    }
    return requests;
}
