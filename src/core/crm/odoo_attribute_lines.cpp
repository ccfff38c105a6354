#include "odoo_attribute_lines.h"

#include "odoo_service.h"

namespace {

Json condition(const char* field, const char* op, Json value) {
    return Json::array({field, op, std::move(value)});
}

QString textOf(const Json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

QCoro::Task<qint64> attributeId(OdooService& service, QString name) {
    Json domain = Json::array({condition("name", "=", name.toStdString())});
    QStringList fields(QStringLiteral("name"));
    const Json found = co_await service.searchRead(QStringLiteral("product.attribute"),
                                                   std::move(domain), std::move(fields), 1);
    if (!found.empty() && found[0].is_object() && found[0].value("id", Json()).is_number_integer())
        co_return found[0]["id"].get<qint64>();
    Json created = Json::array({Json{{"name", name.toStdString()}}});
    const std::vector<qint64> ids =
        co_await service.create(QStringLiteral("product.attribute"), std::move(created));
    co_return ids.front();
}

QCoro::Task<OdooAttribute> attributeWithValues(OdooService& service, QString name,
                                               QStringList values) {
    values.removeDuplicates();
    const qint64 id = co_await attributeId(service, name);
    OdooAttribute attribute{name, id, {}};
    Json names = Json::array();
    for (const QString& value : values)
        names.push_back(value.toStdString());
    Json domain = Json::array(
        {condition("attribute_id", "=", attribute.id), condition("name", "in", std::move(names))});
    QStringList fields(QStringLiteral("name"));
    const Json found = co_await service.searchRead(QStringLiteral("product.attribute.value"),
                                                   std::move(domain), std::move(fields));
    std::vector<std::pair<QString, qint64>> known;
    for (const Json& record : found) {
        if (record.is_object() && record.value("id", Json()).is_number_integer())
            known.emplace_back(textOf(record.value("name", Json())), record["id"].get<qint64>());
    }
    QStringList missing;
    Json created = Json::array();
    for (const QString& value : values) {
        const bool exists = std::any_of(known.begin(), known.end(), [&value](const auto& entry) {
            return entry.first == value;
        });
        if (!exists) {
            missing << value;
            created.push_back(Json{{"attribute_id", attribute.id}, {"name", value.toStdString()}});
        }
    }
    std::vector<qint64> madeIds;
    if (!missing.isEmpty())
        madeIds =
            co_await service.create(QStringLiteral("product.attribute.value"), std::move(created));
    // In the product's order of values.
    for (const QString& value : values) {
        const auto old = std::find_if(known.begin(), known.end(),
                                      [&value](const auto& entry) { return entry.first == value; });
        const qint64 id =
            old != known.end() ? old->second : madeIds[size_t(missing.indexOf(value))];
        attribute.values.emplace_back(value, id);
    }
    co_return attribute;
}

} // namespace

qint64 OdooAttribute::valueId(const QString& value) const {
    for (const auto& [name, id] : values) {
        if (name == value)
            return id;
    }
    return 0;
}

QCoro::Task<std::vector<OdooAttribute>> findOrCreateOdooAttributes(OdooService& service,
                                                                   Attributes attributes) {
    std::vector<OdooAttribute> found;
    for (auto& [name, values] : attributes) {
        if (name.trimmed().isEmpty() || values.isEmpty())
            continue;
        found.push_back(co_await attributeWithValues(service, name, values));
    }
    co_return found;
}

Json odooAttributeLines(const std::vector<OdooAttribute>& attributes) {
    Json lines = Json::array();
    for (const OdooAttribute& attribute : attributes) {
        Json ids = Json::array();
        for (const auto& value : attribute.values)
            ids.push_back(value.second);
        lines.push_back(
            Json::array({0, 0,
                         Json{{"attribute_id", attribute.id},
                              {"value_ids", Json::array({Json::array({6, 0, std::move(ids)})})}}}));
    }
    return lines;
}
