#pragma once

#include "shopify_token.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>

class QNetworkAccessManager;

// A token for the store's own app by the client-credentials grant: POST
// {store}/admin/oauth/access_token, form-encoded, with the app's client ID and
// secret. Throws ShopifyApiException: appRefused when the store does not take them,
// noAnswer or badAnswer when it could not be asked.
QCoro::Task<ShopifyToken> requestAppToken(QNetworkAccessManager& network, QString storeAddress,
                                          ShopifyOwnApp app, std::chrono::milliseconds timeLimit,
                                          std::function<qint64()> now);
