#pragma once

#include <QCoro/QCoroTask>
#include <QNetworkRequest>

#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// A GET that is given up when `limit` passes before the whole answer arrived: the
// finished reply, or nothing when the time ran out.
QCoro::Task<std::unique_ptr<QNetworkReply>>
getWithin(QNetworkAccessManager& network, QNetworkRequest request, std::chrono::milliseconds limit);
