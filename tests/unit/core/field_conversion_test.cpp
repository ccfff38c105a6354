/*
 * Feeds tables of inputs to the code that turns texts into values for a CRM and compares each
 * result with the expected one. Numbers are read alone first, then by the type in a field's schema
 * entry, and then for a whole product whose fields are looked up in a schema by key. The remaining
 * tests cover what depends on the CRM: its own field names, its address, and which CRM a workspace
 * uses.
 */
#include "core/crm/workspace_crm_type.h"
#include "core/products/field_conversion.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using namespace field_conversion;

// A text that can't be read gives 0.0 instead of an error, so the result alone doesn't tell "abc"
// from a real zero. A currency sign in front is skipped, but a word behind the number makes the
// whole text unreadable: "€ 12" is 12, "12 pieces" is 0.
TEST(FieldConversion, ReadsNumbersInEveryCommonFormat) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1 299,99", 1299.99},
        {"1.234.567,89", 1234567.89},
        {"1,234,567.89", 1234567.89},
        {"1,234.50", 1234.5},
        {"12,5", 12.5},
        {"1,234", 1234.0},     // a lone separator before three digits groups thousands
        {"1.234,56", 1234.56}, // one of each: the later one is the decimal separator
        {"1,234.56", 1234.56},
        {"1\u00a0299,50", 1299.5},
        {"€ 12", 12.0}, // a price still showing its sign is read, not sent as 0
        {"12 pieces", 0.0},
        {"abc", 0.0},
        {"", 0.0},
        {"42", 42.0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(reverseFormatNumber(QString::fromUtf8(text)), value) << text;
}

// The entry's type decides both the conversion and what an unreadable text becomes: 0.0 for a
// monetary field, null for a many2one or float field. Without an entry the value passes through
// unchanged.
TEST(FieldConversion, ConvertsByTheSchemaEntry) {
    const Json price = Json::parse(R"({"string": "Sales Price", "type": "monetary"})");
    const Json link = Json::parse(R"({"string": "Category", "type": "many2one"})");
    const Json flag = Json::parse(R"({"string": "Can be sold", "type": "boolean"})");
    const Json weight = Json::parse(R"({"string": "Weight", "type": "float"})");
    const Json productType = Json::parse(R"({"string": "Product Type", "type": "selection"})");
    const Json name = Json::parse(R"({"string": "Name", "type": "char"})");
    const struct {
        const char* what;
        Json value, entry, expected;
    } cases[] = {
        {"price with a space", "1 299,50", price, 1299.5},
        {"price with a comma", "1,5", price, 1.5},
        {"price with a sign", "€ 12", price, 12.0},
        {"price that is no amount", "on request", price, 0.0},
        {"price already a number", 12.5, price, 12.5},
        {"link id", "12", link, 12},
        {"link id as a number", 12, link, 12},
        {"link that is no id", "abc", link, nullptr},
        {"flag TRUE", "TRUE", flag, true},
        {"flag yes", "yes", flag, false},
        {"real number", "2.5", weight, 2.5},
        {"real number unreadable", "heavy", weight, nullptr},
        {"product type missing", nullptr, productType, "product"},
        {"product type given", "service", productType, "service"},
        {"text", "Oak chair", name, "Oak chair"},
        {"no entry", "x", nullptr, "x"},
    };
    for (const auto& [what, value, entry, expected] : cases)
        EXPECT_EQ(convertValue(value, entry), expected) << what;

    // Only two of the four fields have an entry here, so name and active must come out as they
    // went in, while "1.234,56" becomes 1234.56 and "3" becomes the number 3.
    const Json schema = Json{{"list_price", price}, {"categ_id", link}};
    const Json data = Json::parse(R"({"name": "Chair", "list_price": "1.234,56", "categ_id": "3",
                                      "active": true})");
    EXPECT_EQ(processProductDataWithFields(data, schema),
              Json::parse(R"({"name": "Chair", "list_price": 1234.56, "categ_id": 3,
                              "active": true})"));
}

TEST(FieldConversion, CrmFieldNamesAndAddresses) {
    EXPECT_EQ(CrmFieldMapper::getCrmFieldName(QStringLiteral("Shopify"), QStringLiteral("brand")),
              QStringLiteral("vendor"));
    EXPECT_EQ(CrmFieldMapper::getCrmFieldName(QStringLiteral("odoo"), QStringLiteral("price")),
              QStringLiteral("list_price"));
    // An unknown CRM and an unknown field both give an empty result, not the name that was asked
    // for.
    EXPECT_FALSE(CrmFieldMapper::getCrmFieldName(QStringLiteral("sap"), QStringLiteral("name")));
    EXPECT_FALSE(CrmFieldMapper::getCrmFieldName(QStringLiteral("odoo"), QStringLiteral("colour")));

    using namespace crm_address;
    // Outer spaces and trailing slashes go, the host is lower-cased and host.docker.internal
    // becomes localhost. The path keeps its capitals, so /Odoo// ends as /Odoo.
    EXPECT_EQ(prepareUrlForApi(QStringLiteral(" http://HOST.DOCKER.INTERNAL:8069/Odoo// ")),
              QStringLiteral("http://localhost:8069/Odoo"));
    EXPECT_TRUE(areCrmConfigsEqual(
        QStringLiteral("http://host.docker.internal:8069/"), QStringLiteral(" Demo "),
        QStringLiteral("HTTP://LOCALHOST:8069"), QStringLiteral("demo")));
    EXPECT_FALSE(areCrmConfigsEqual(QStringLiteral("http://a"), QStringLiteral("db"),
                                    QStringLiteral("http://b"), QStringLiteral("db")));
    EXPECT_FALSE(areCrmConfigsEqual(std::nullopt, QStringLiteral("db"), QStringLiteral("http://a"),
                                    QStringLiteral("db")));
}

} // namespace

namespace {

// A crmType in the connection wins even over a schema that looks like the other CRM. One that
// isn't text, such as 7, is passed over, and a schema that tells nothing ends in the default,
// odoo.
TEST(WorkspaceCrmType, TheConnectionSaysElseTheSchemasFieldNames) {
    const Json shopifySchema = Json::parse(R"({"title": {}, "body_html": {}, "vendor": {}})");
    const Json odooSchema = Json::parse(R"({"name": {}, "default_code": {}, "list_price": {}})");
    const struct {
        std::optional<Json> connection;
        Json schema;
        const char* crm;
    } cases[] = {
        {Json{{"crmType", "shopify"}}, odooSchema, "shopify"},
        {std::nullopt, shopifySchema, "shopify"},
        {std::nullopt, odooSchema, "odoo"},
        {Json{{"crmType", 7}}, Json::object(), "odoo"},
        {std::nullopt, Json::array(), "odoo"},
    };
    for (const auto& [connection, schema, crm] : cases)
        EXPECT_EQ(workspaceCrmType(connection, schema), QString::fromLatin1(crm)) << schema.dump();
}

} // namespace
