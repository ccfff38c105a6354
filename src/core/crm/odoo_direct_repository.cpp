#include "odoo_direct_repository.h"

#include "core/ports/screen_context.h"
#include "odoo_attribute_lines.h"
#include "odoo_failure.h"
#include "odoo_picture.h"
#include "odoo_service.h"
#include "odoo_variant_references.h"

#include <QLoggingCategory>

#include <algorithm>
#include <array>

namespace {

Q_LOGGING_CATEGORY(logOdoo, "OdooDirect")

using Reason = OdooFailure::Reason;

// Only null and "" count as empty; false, 0 and empty lists are real values and are kept.
bool emptyValue(const Json& value) {
    return value.is_null() || (value.is_string() && value.get<std::string>().empty());
}

// Fields Odoo computes or keeps for itself; sending them would fail or mislead.
Json filterProductForCreate(const Json& productData) {
    // The smaller pictures are listed because Odoo derives them from image_1920, which is not in
    // this list and so is sent.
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
        // Empty values are left out rather than sent, so Odoo applies its own defaults to those
        // fields. {"id": 5, "name": "Lamp", "barcode": ""} becomes {"name": "Lamp"}.
        if (!skipped && !emptyValue(value))
            kept[key] = value;
    }
    return kept;
}

// A text value that is not blank, trimmed, or nothing.
std::optional<QString> filledText(const Json& value) {
    if (!value.is_string())
        return std::nullopt;
    const QString text = QString::fromStdString(value.get<std::string>()).trimmed();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// How many variants Odoo makes of the attributes.
qint64 combinationsOf(const Attributes& attributes) {
    qint64 combinations = 1;
    for (const auto& [name, choices] : attributes) {
        if (!name.trimmed().isEmpty() && !choices.isEmpty())
            combinations *= choices.size();
    }
    return combinations;
}

// The references Odoo will hold after the save: the variants' own, and the product's,
// which a template keeps itself with one variant and otherwise goes to the first
// variant left without a reference (none when every variant has its own).
QStringList storedReferences(const Json& values, const Attributes& attributes,
                             const std::vector<ProductVariant>& variants) {
    QStringList references;
    for (const ProductVariant& variant : variants) {
        if (variant.sku && !variant.sku->trimmed().isEmpty())
            references << variant.sku->trimmed();
    }
    const auto own = filledText(values.value("default_code", Json()));
    if (own && references.size() < combinationsOf(attributes))
        references << *own;
    references.removeDuplicates();
    return references;
}

QString linkName(const Json& value) {
    return value.is_array() && value.size() == 2 && value[1].is_string()
               ? QString::fromStdString(value[1].get<std::string>())
               : QString();
}

QString textOf(const Json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// A new product in Odoo is a consumable that can be sold and bought, as Odoo's own
// forms start, unless the values say otherwise.
Json withNewProductDefaults(Json values) {
    const std::pair<const char*, Json> defaults[] = {
        {"type", "consu"}, {"sale_ok", true}, {"purchase_ok", true}};
    for (const auto& [key, value] : defaults)
        if (!values.contains(key) || values[key].is_null())
            values[key] = value;
    return values;
}

} // namespace

OdooDirectRepository::OdooDirectRepository(std::shared_ptr<OdooService> service)
    : service_(std::move(service)) {}

SaveDestination OdooDirectRepository::destination() const {
    return {SaveDestination::Kind::odoo, service_->dbName()};
}

std::optional<QUrl> OdooDirectRepository::recordAddress(const Json& saved) const {
    if (!saved.is_number_integer())
        return std::nullopt;
    QUrl address(service_->url());
    if (!address.isValid() || address.host().isEmpty())
        return std::nullopt;
    address.setPath(address.path().chopped(address.path().endsWith(u'/') ? 1 : 0) +
                    QStringLiteral("/web"));
    address.setFragment(
        QStringLiteral("id=%1&model=product.template&view_type=form").arg(saved.get<qint64>()));
    return address;
}

Json OdooDirectRepository::filterProduct(const Json& values) const {
    Json kept = Json::object();
    for (const auto& [key, value] : values.items()) {
        // Keeps "detailed_type" even when it is empty. Computed fields are not removed here;
        // createProduct() does that with its own filter.
        if (key == "detailed_type" || !emptyValue(value))
            kept[key] = value;
    }
    return kept;
}

QCoro::Task<OdooProductTypes> OdooDirectRepository::productTypes() {
    if (!productTypes_) {
        QStringList attributes(QStringLiteral("selection"));
        const Json fields = co_await service_->fieldsGet(
            QStringLiteral("product.template"), OdooProductTypes::fieldNames(), attributes);
        productTypes_ = OdooProductTypes::fromFieldsGet(fields);
    }
    co_return *productTypes_;
}

QCoro::Task<Json> OdooDirectRepository::createTemplate(Json productData, Attributes attributes,
                                                       std::vector<ProductVariant> variants) {
    Json values = withOdooPicture(filterProductForCreate(productData));
    // A template of one variant keeps its own reference; several do not.
    const std::optional<QString> ownReference =
        combinationsOf(attributes) > 1 ? filledText(productData.value("default_code", Json()))
                                       : std::nullopt;
    const OdooProductTypes types = co_await productTypes();
    values = adaptProductType(std::move(values), types);
    const std::vector<OdooAttribute> found =
        co_await findOrCreateOdooAttributes(*service_, std::move(attributes));
    if (!found.empty())
        values["attribute_line_ids"] = odooAttributeLines(found);
    Json valsList = Json::array({std::move(values)});
    const std::vector<qint64> ids =
        co_await service_->create(QStringLiteral("product.template"), std::move(valsList));
    const qint64 templateId = ids.front();
    std::exception_ptr referencesFailed;
    try {
        co_await setOdooVariantReferences(*service_, templateId, std::move(variants), found,
                                          ownReference);
    } catch (...) {
        referencesFailed = std::current_exception();
    }
    if (!referencesFailed)
        co_return Json(templateId);
    // A template without the references the duplicate check looks for would be saved
    // again next time: it goes, and the save fails.
    qCWarning(logOdoo).noquote() << "variant references not set:" << errorText(referencesFailed);
    bool removed = false;
    try {
        std::vector<qint64> made(1, templateId);
        co_await service_->unlink(QStringLiteral("product.template"), std::move(made));
        removed = true;
    } catch (...) {
        qCWarning(logOdoo).noquote()
            << "template" << templateId << "not removed:" << errorText(std::current_exception());
    }
    throw OdooFailure(removed ? Reason::referencesRemoved : Reason::referencesKept, {},
                      referencesFailed);
}

QCoro::Task<Json> OdooDirectRepository::createProduct(Json productData, Attributes attributes,
                                                      std::vector<ProductVariant> variants,
                                                      ScreenContext& context) {
    context.showProgress(destination().savingText(context.texts()));
    std::exception_ptr failure;
    Json id;
    try {
        id = co_await createTemplate(withNewProductDefaults(std::move(productData)),
                                     std::move(attributes), std::move(variants));
    } catch (...) {
        failure = std::current_exception();
    }
    context.closeProgress();
    if (!failure)
        co_return id;
    try {
        std::rethrow_exception(failure);
    } catch (const OdooFailure& refused) {
        // The key expired or was deleted: the user makes a new one, the products stay.
        if (refused.reason() == Reason::keyRefused || refused.reason() == Reason::notSignedIn)
            throw DestinationCredentialsExpired(refused.message());
        throw;
    }
}

QCoro::Task<std::optional<ExistingProduct>>
OdooDirectRepository::findExistingProduct(Json productData, Attributes attributes,
                                          std::vector<ProductVariant> variants,
                                          ScreenContext& context) {
    const QStringList references = storedReferences(productData, attributes, variants);
    const std::optional<QString> name = filledText(productData.value("name", Json()));
    if (references.isEmpty() && !name)
        co_return std::nullopt;
    // Archived products count: Odoo keeps their references.
    const Json everyProduct{{"active_test", false}};
    context.showProgress(QString());
    Json records;
    std::exception_ptr failure;
    try {
        if (!references.isEmpty()) {
            Json codes = Json::array();
            for (const QString& reference : references)
                codes.push_back(reference.toStdString());
            Json domain = Json::array({Json::array({"default_code", "in", std::move(codes)})});
            QStringList fields{QStringLiteral("default_code"), QStringLiteral("product_tmpl_id")};
            records =
                co_await service_->searchRead(QStringLiteral("product.product"), std::move(domain),
                                              std::move(fields), 1, everyProduct, lookUpTimeLimit);
        } else {
            Json domain = Json::array({Json::array({"name", "=", name->toStdString()})});
            QStringList fields(QStringLiteral("name"));
            records =
                co_await service_->searchRead(QStringLiteral("product.template"), std::move(domain),
                                              std::move(fields), 1, everyProduct, lookUpTimeLimit);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    context.closeProgress();
    if (failure)
        std::rethrow_exception(failure);
    if (records.empty() || !records[0].is_object())
        co_return std::nullopt;
    const Json& found = records[0];
    if (references.isEmpty())
        co_return ExistingProduct{textOf(found.value("name", Json())), QString()};
    co_return ExistingProduct{linkName(found.value("product_tmpl_id", Json())),
                              textOf(found.value("default_code", Json()))};
}

QCoro::Task<> OdooDirectRepository::logout() {
    // No request is made. The task starts when called, so the credentials are already cleared when
    // the caller receives it; the co_return is what makes this a coroutine.
    service_->clearCredentials();
    co_return;
}
