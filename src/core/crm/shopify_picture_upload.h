#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

class QNetworkAccessManager;
class ShopifyDirectService;

// A pasted picture handed to the store, which takes files only from an address: the
// store names an upload target (`stagedUploadsCreate`), the bytes go there as a form
// with the target's parameters, and the target's resource address is what a product's
// files then name. Throws ShopifyApiException (pictureRefused when the store or its
// target would not take it).
QCoro::Task<QString> uploadPicture(ShopifyDirectService& store, QNetworkAccessManager& network,
                                   QByteArray picture, QString name);
