// Any bytes as the service's answer with the company's field schema: the schema is
// read as at sign-in, then used as the workspace uses it (the models' fields, the
// form's defaults, a value typed into every field, the conversion before a save).
// Only a Failure may refuse the answer.

#include "answer_fuzzing.h"
#include "core/ai/ai_field_definition.h"
#include "core/api/backend_api_client.h"
#include "core/products/backend_repository.h"
#include "core/products/field_schema.h"
#include "core/products/product_view_model.h"
#include "core/storage/secure_storage_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzzing::bytesOf(data, size);
    fuzzing::network().answer({200, input});
    fuzzing::ServiceClient service;
    BackendApiClient& client = service.client;

    std::optional<Json> schema;
    fuzzing::allowingFailure(input, [&] { schema = fuzzing::finish(fetchFieldSchema(client)); });
    if (!schema)
        return 0;
    (void)AIFieldDefinition::fromBackendFields(*schema);

    SecureStorageService storage(service.store);
    auto repository = std::make_shared<BackendRepository>(client);
    ProductViewModel model(client, *schema, repository, storage);
    const Json defaults = repository->processProductData(model.currentProduct().values, *schema);
    (void)repository->filterProduct(defaults);
    for (const auto& [key, entry] : schema->items())
        model.updateField(0, QString::fromStdString(key), Json("1.234,50"));
    const Json typed = repository->processProductData(model.currentProduct().values, *schema);
    (void)repository->filterProduct(typed);
    return 0;
}
