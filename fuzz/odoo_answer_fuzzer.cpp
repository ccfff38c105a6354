// Any bytes as Odoo's answer (a first line of three digits is the HTTP status) to
// every call, on both protocols: the version detection, the sign-in with a key, the
// credential check, search_read, create, write, fields_get, and the reading and
// writing of a template's variants; JSON-RPC's answers and JSON-2's, its HTML pages
// included. Only a Failure may refuse the answer, and no failure may carry an
// exception of the JSON library.

#include "answer_fuzzing.h"
#include "core/crm/odoo_service.h"
#include "core/crm/odoo_variant_references.h"

#include <QCoreApplication>

namespace {

void callEverything(OdooService& odoo, const QByteArray& input) {
    const QString model = QStringLiteral("product.attribute");
    fuzzing::allowingFailure(input, [&] {
        (void)fuzzing::finish(odoo.signIn(QStringLiteral("ann@demo.test"), QStringLiteral("k")));
    });
    odoo.setCredentials({QStringLiteral("key-1"), QStringLiteral("2"), QStringLiteral("ann")});
    (void)fuzzing::finish(odoo.checkCredentials());
    fuzzing::allowingFailure(input, [&] {
        (void)fuzzing::finish(odoo.searchRead(
            model, Json::array({Json::array({"name", "=", "Colour"})}), {QStringLiteral("name")}));
    });
    fuzzing::allowingFailure(input, [&] {
        (void)fuzzing::finish(odoo.create(model, Json::array({Json{{"name", "Colour"}}})));
    });
    fuzzing::allowingFailure(input, [&] {
        fuzzing::finish(odoo.write(QStringLiteral("product.product"), {1}, Json{{"x", 1}}));
    });
    fuzzing::allowingFailure(input, [&] {
        (void)fuzzing::finish(odoo.fieldsGet(QStringLiteral("product.template"),
                                             {QStringLiteral("type")},
                                             {QStringLiteral("selection")}));
    });
    ProductVariant variant;
    variant.optionValues.set(QStringLiteral("Colour"), QStringLiteral("Red"));
    variant.sku = QStringLiteral("CH-RED");
    OdooAttribute colour{QStringLiteral("Colour"), 3, {{QStringLiteral("Red"), 7}}};
    fuzzing::allowingFailure(
        input, [&] { fuzzing::finish(setOdooVariantReferences(odoo, 1, {variant}, {colour})); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::AnsweringNetwork& network = fuzzing::network();
    const QByteArray input = fuzzing::bytesOf(data, size);
    network.answer(fuzzing::answerOf(input));
    const QString address = QStringLiteral("https://odoo.test");
    fuzzing::allowingFailure(input, [&] {
        (void)fuzzing::finish(detectOdooVersion(network, address, std::chrono::seconds(1)));
    });
    for (const int major : {17, 19}) {
        const auto odoo = makeOdooService(network, address, QStringLiteral("demo"),
                                          {major, QString::number(major)});
        callEverything(*odoo, input);
    }
    // The replies the clients let go wait for the event loop, which no run reaches.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
