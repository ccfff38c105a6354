// Any bytes as Odoo's JSON-RPC answer (a first line of three digits is the HTTP
// status) to every call: the sign-in, the credential check, search, create, a plain
// call, and the reading and writing of a template's variants. Only a Failure may refuse the answer,
// and no failure may carry an exception of the JSON library.

#include "answer_fuzzing.h"
#include "core/crm/odoo_direct_service.h"
#include "core/crm/odoo_variant_references.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::AnsweringNetwork& network = fuzzing::network();
    const QByteArray input = fuzzing::bytesOf(data, size);
    network.answer(fuzzing::answerOf(input));
    const QString model = QStringLiteral("product.attribute");

    OdooDirectService odoo(network, QStringLiteral("http://odoo.test"), QStringLiteral("demo"));
    fuzzing::allowingFailure(input, [&] {
        (void)fuzzing::finish(
            odoo.createApiKey(QStringLiteral("ann@demo.test"), QStringLiteral("demo-admin-1")));
    });
    odoo.setCredentials(QStringLiteral("demo-admin-1"), QStringLiteral("2"));
    (void)fuzzing::finish(odoo.checkCredentials());
    fuzzing::allowingFailure(input, [&] {
        (void)fuzzing::finish(
            odoo.search(model, Json::array({Json::array({"name", "=", "Colour"})})));
    });
    fuzzing::allowingFailure(input, [&] {
        (void)fuzzing::finish(odoo.create(model, Json{{"name", "Colour"}}));
    });
    fuzzing::allowingFailure(input, [&] {
        (void)fuzzing::finish(odoo.execute(QStringLiteral("product.template"),
                                           QStringLiteral("read"), Json::array({1})));
    });
    ProductVariant variant;
    variant.optionValues.set(QStringLiteral("Colour"), QStringLiteral("Red"));
    variant.sku = QStringLiteral("CH-RED");
    fuzzing::allowingFailure(
        input, [&] { (void)fuzzing::finish(setOdooVariantReferences(odoo, 1, {variant})); });
    return 0;
}
