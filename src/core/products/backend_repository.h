#pragma once

#include "product_repository.h"

class BackendApiClient;

// Products to the Trovique service, which creates them in the company's CRM.
class BackendRepository : public ProductRepository {
public:
    explicit BackendRepository(BackendApiClient& client);

    // The service's "product" member (null when absent); every failure is thrown,
    // after the progress dialog has closed.
    QCoro::Task<Json> createProduct(Json productData, Attributes attributes,
                                    std::vector<ProductVariant> variants,
                                    ScreenContext& context) override;
    // Every value but null and empty texts; false and 0 stay.
    Json filterProduct(const Json& values) const override;
    // Ends the session on the service; when that fails, forgets the tokens anyway.
    QCoro::Task<> logout() override;
    QString className() const override { return QStringLiteral("BackendRepository"); }
    bool isTroviqueService() const override { return true; }

private:
    BackendApiClient& client_;
};
