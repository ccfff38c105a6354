#pragma once

#include "extract/json.h"
#include "record_store.h"
#include "shopify_bucket.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The stand-in's Shopify stores behind their GraphQL Admin API: products made by
// `productSet` (kept as "shopify-products" records, their SKUs on the inventory
// items), found by `productVariants` and `products` (whose searches match loosely,
// as Shopify's do), pictures staged by `stagedUploadsCreate` and uploaded to a local
// target, `shop`; each call's cost taken from the store's bucket. Answers use the
// names of Shopify's schema for what clients select.
class ShopifyStore {
public:
    // What one request asks: its root field and what it costs.
    struct Request {
        QString field;
        double cost = 1;
        int first = 0; // a connection's page size
    };
    // An answer's body with its cost extension.
    struct Answer {
        Json body;
        bool throttled = false;
    };

    explicit ShopifyStore(RecordStore& records);

    // The request's root field, if it is one the stand-in plays; a top-level GraphQL
    // error otherwise (`error`).
    static std::optional<Request> read(const QString& document, QString* error);

    // The answer to the request for `shop`: {"data": ...} or {"errors": ...}, with the
    // cost; `address` is where the stand-in listens (for upload targets), `nowMs` any
    // steady clock in milliseconds.
    Answer answer(const QString& shop, const Request& request, const Json& variables,
                  const QString& address, qint64 now, qint64 nowMs);

    // A staged upload's form (multipart/form-data): whether it held the target's key
    // and a picture.
    bool receiveUpload(const QString& id, const QByteArray& contentType, const QByteArray& form);

    // The stores' bucket from now on (one for all): its size, its rate, and what it holds
    // when the next call comes, however late that is.
    void setBucket(double maximum, double restoreRate, double available);
    // The versions the stores serve; a request for an older one is answered by the
    // oldest of them, a newer unknown one is not found.
    const QStringList& supportedVersions() const { return supported_; }
    void setSupportedVersions(QStringList versions) { supported_ = std::move(versions); }
    // Every version a client may name: the supported ones and the retired ones before.
    static const QStringList& knownVersions();
    // Whether the stores refuse the vendor's app as a store's IP allowlist does: every
    // call is answered 403 before anything is done.
    bool refusesApp() const { return refusesApp_; }
    void refuseApp(bool refused) { refusesApp_ = refused; }
    // The store an approval's callback names: the approved one, unless a test forges it.
    QString callbackShop(const QString& approved) const { return forgedShop_.value_or(approved); }
    void forgeCallbackShop(std::optional<QString> shop) { forgedShop_ = std::move(shop); }

private:
    struct Upload {
        QString shop;
        QString key;
        QString filename;
        QString mimeType;
        qint64 size = -1; // -1 until the bytes arrived
    };

    Json productSet(const QString& shop, const Json& variables, const QString& address, qint64 now);
    Json stagedUploads(const QString& shop, const Json& variables, const QString& address);
    Json productVariants(const QString& shop, const Json& variables, int first) const;
    Json products(const QString& shop, const Json& variables, int first) const;
    Json storedProducts(const QString& shop) const;
    Json mediaOf(const Json& files, const QString& address) const;

    RecordStore& records_;
    ShopifyBucket bucket_;
    QHash<QString, Upload> uploads_;
    QStringList supported_;
    std::optional<QString> forgedShop_;
    bool refusesApp_ = false;
    qint64 nextUpload_ = 1;
};
