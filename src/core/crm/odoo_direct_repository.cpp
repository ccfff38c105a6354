#include "odoo_direct_repository.h"

#include "core/ports/screen_context.h"
#include "odoo_direct_service.h"
#include "odoo_variant_references.h"

#include <QLoggingCategory>

#include <algorithm>
#include <array>

namespace {

Q_LOGGING_CATEGORY(logOdoo, "OdooDirect")

bool emptyValue(const Json& value) {
    return value.is_null() || (value.is_string() && value.get<std::string>().empty());
}

// Fields Odoo computes or keeps for itself; sending them would fail or mislead.
Json filterProductForCreate(const Json& productData) {
    static const std::array<const char*, 33> computed = {"id",
                                                         "display_name",
                                                         "create_uid",
                                                         "create_date",
                                                         "write_uid",
                                                         "write_date",
                                                         "product_variant_ids",
                                                         "product_variant_id",
                                                         "product_variant_count",
                                                         "activity_ids",
                                                         "activity_state",
                                                         "activity_user_id",
                                                         "activity_type_id",
                                                         "activity_summary",
                                                         "activity_date_deadline",
                                                         "activity_exception_decoration",
                                                         "activity_exception_icon",
                                                         "activity_type_icon",
                                                         "my_activity_date_deadline",
                                                         "message_ids",
                                                         "message_follower_ids",
                                                         "message_is_follower",
                                                         "message_partner_ids",
                                                         "message_has_error",
                                                         "message_has_sms_error",
                                                         "message_attachment_count",
                                                         "message_main_attachment_id",
                                                         "website_message_ids",
                                                         "__last_update",
                                                         "image_1024",
                                                         "image_512",
                                                         "image_256",
                                                         "image_128"};
    Json kept = Json::object();
    for (const auto& [key, value] : productData.items()) {
        const bool skipped =
            std::any_of(computed.begin(), computed.end(),
                        [&field = key](const char* name) { return field == name; });
        if (!skipped && !emptyValue(value))
            kept[key] = value;
    }
    return kept;
}

Json domainEquals(const char* field, const Json& value) {
    return Json::array({field, "=", value});
}

// A text value that is not blank, or nothing.
std::optional<std::string> filledText(const Json& values, const char* key) {
    const Json value = values.value(key, Json());
    if (!value.is_string() || QString::fromStdString(value.get<std::string>()).trimmed().isEmpty())
        return std::nullopt;
    return value.get<std::string>();
}

} // namespace

OdooDirectRepository::OdooDirectRepository(std::shared_ptr<OdooDirectService> service)
    : service_(std::move(service)) {}

Json OdooDirectRepository::filterProduct(const Json& values) const {
    Json kept = Json::object();
    for (const auto& [key, value] : values.items()) {
        if (key == "detailed_type" || !emptyValue(value))
            kept[key] = value;
    }
    return kept;
}

QCoro::Task<Json> OdooDirectRepository::createProduct(Json productData, Attributes attributes,
                                                      std::vector<ProductVariant> variants,
                                                      ScreenContext& context) {
    context.showProgress(QString());
    std::optional<QString> failure;
    qint64 templateId = 0;
    try {
        templateId = co_await service_->create(QStringLiteral("product.template"),
                                               filterProductForCreate(productData));
        if (!attributes.empty())
            co_await createProductAttributes(templateId, std::move(attributes));
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!failure && !variants.empty()) {
        // The template stands without them: the references are the page's extra.
        try {
            co_await setOdooVariantReferences(*service_, templateId, std::move(variants));
        } catch (...) {
            qCWarning(logOdoo) << "variant references not set:"
                               << errorText(std::current_exception());
        }
    }
    context.closeProgress();
    if (failure)
        co_return Json(QStringLiteral("Error: %1").arg(*failure).toStdString());
    co_return Json(templateId);
}

QCoro::Task<std::optional<ExistingProduct>>
OdooDirectRepository::findExistingProduct(Json productData, Attributes, std::vector<ProductVariant>,
                                          ScreenContext& context) {
    const std::optional<std::string> sku = filledText(productData, "default_code");
    const std::optional<std::string> name = filledText(productData, "name");
    if (!sku && !name)
        co_return std::nullopt;
    Json domain =
        Json::array({sku ? domainEquals("default_code", *sku) : domainEquals("name", *name)});
    QStringList fields(QStringLiteral("name"));
    context.showProgress(QString());
    Json records;
    std::exception_ptr failure;
    try {
        records =
            co_await service_->searchRead(QStringLiteral("product.template"), std::move(domain),
                                          std::move(fields), 1, lookUpTimeLimit);
    } catch (...) {
        failure = std::current_exception();
    }
    context.closeProgress();
    if (failure)
        std::rethrow_exception(failure);
    if (records.empty() || !records[0].is_object())
        co_return std::nullopt;
    const Json found = records[0].value("name", Json());
    co_return ExistingProduct{found.is_string() ? QString::fromStdString(found.get<std::string>())
                                                : QString(),
                              sku ? QString::fromStdString(*sku) : QString()};
}

QCoro::Task<> OdooDirectRepository::createProductAttributes(qint64 templateId,
                                                            Attributes attributes) {
    for (auto& [name, values] : attributes) {
        // One attribute's failure leaves the template and the other attributes in place.
        try {
            co_await createAttributeLine(templateId, name, values);
        } catch (...) {
        }
    }
}

QCoro::Task<> OdooDirectRepository::createAttributeLine(qint64 templateId, QString name,
                                                        QStringList values) {
    const std::string attributeName = name.toStdString();
    Json attributeDomain = Json::array({domainEquals("name", attributeName)});
    const std::vector<qint64> found =
        co_await service_->search(QStringLiteral("product.attribute"), std::move(attributeDomain));
    qint64 attributeId = 0;
    if (!found.empty()) {
        attributeId = found.front();
    } else {
        Json attribute{{"name", attributeName}};
        attributeId =
            co_await service_->create(QStringLiteral("product.attribute"), std::move(attribute));
    }
    Json valueIds = Json::array();
    for (const QString& value : values) {
        Json valueDomain = Json::array(
            {domainEquals("attribute_id", attributeId), domainEquals("name", value.toStdString())});
        const std::vector<qint64> existing = co_await service_->search(
            QStringLiteral("product.attribute.value"), std::move(valueDomain));
        if (!existing.empty()) {
            valueIds.push_back(existing.front());
            continue;
        }
        Json created{{"attribute_id", attributeId}, {"name", value.toStdString()}};
        valueIds.push_back(co_await service_->create(QStringLiteral("product.attribute.value"),
                                                     std::move(created)));
    }
    Json line{{"product_tmpl_id", templateId},
              {"attribute_id", attributeId},
              {"value_ids", Json::array({Json::array({6, 0, valueIds})})}};
    co_await service_->create(QStringLiteral("product.template.attribute.line"), std::move(line));
}

QCoro::Task<> OdooDirectRepository::logout() {
    service_->clearCredentials();
    co_return;
}
