/*
 * Passes product and session calls on to an API client that it only borrows, so the client must
 * outlive it. createProduct closes the progress dialog on success and on failure alike, while
 * logout swallows what the client throws.
 */
#include "backend_repository.h"

#include "core/api/backend_api_client.h"
#include "core/errors/failure.h"
#include "core/ports/screen_context.h"

BackendRepository::BackendRepository(BackendApiClient& client)
    : client_(client) {}

QCoro::Task<Json> BackendRepository::createProduct(Json productData, Attributes attributes,
                                                   std::vector<ProductVariant> /*variants*/,
                                                   ScreenContext& context) {
    context.showProgress(destination().savingText(context.texts()));
    try {
        // Attributes given here replace an "attributes" member of the data; an empty list leaves
        // that member as it is.
        if (!attributes.empty()) {
            Product withAttributes{Json::object(), std::move(attributes), {}};
            productData["attributes"] = withAttributes.attributesJson();
        }
        const Json answer = co_await client_.createProduct(productData);
        // This throw lands in the handler below, which closes the dialog.
        if (!answer.is_object())
            throw Failure(UserText{QStringLiteral("service_product_answer_unreadable")});
        context.closeProgress();
        co_return answer.contains("product") ? answer["product"] : Json();
    } catch (...) {
        context.closeProgress();
        throw;
    }
}

Json BackendRepository::filterProduct(const Json& values) const {
    Json kept = Json::object();
    for (const auto& [key, value] : values.items()) {
        // Only top-level members are tested: {"a": "", "b": 0, "c": null} becomes {"b": 0}.
        if (value.is_null() || (value.is_string() && value.get<std::string>().empty()))
            continue;
        kept[key] = value;
    }
    return kept;
}

QCoro::Task<> BackendRepository::logout() {
    bool ended = true;
    try {
        co_await client_.logout();
    } catch (...) {
        ended = false;
    }
    // A handler cannot contain co_await, so the flag carries the failure out to here.
    if (ended)
        co_return;
    try {
        co_await client_.clearTokens();
    } catch (...) {
        // Nothing is left to end the session with.
    }
}
