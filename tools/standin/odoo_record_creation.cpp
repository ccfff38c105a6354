/*
 * Turns the value sets of a create call into stored records, or answers with the error Odoo would
 * give. The work runs in two passes: the first checks each value set and turns its x2many commands
 * into plain id lists, the second writes the results and has no refusal of its own. A template's
 * attribute lines are held apart from its fields, because they need the id the template gets when
 * it is stored. Once a template or an attribute line is in the store, makeVariants rebuilds the
 * variants from the lines it finds there.
 */
#include "odoo_exceptions.h"
#include "odoo_model_fields.h"
#include "odoo_models.h"
#include "odoo_store.h"

#include <algorithm>

using namespace odoo_exceptions;

namespace {

const char* const templateModel = "product.template";

// The size a PNG states; other picture kinds are known by their first bytes only.
bool isPicture(const QByteArray& bytes, qint64* pixels) {
    *pixels = 0;
    // A PNG has an 8-byte signature, then 4 bytes of chunk length and 4 of chunk type, so the
    // width starts at byte 16 and the height at byte 20. Both are read only when 24 bytes are
    // there; a shorter PNG falls through to the tests below, matches none of them and is refused.
    if (bytes.startsWith("\x89PNG\r\n\x1a\n") && bytes.size() >= 24) {
        // Reads four bytes with the highest first: 00 00 04 00 gives 1024. The cast to quint8
        // matters where char is signed, since a byte above 7F would otherwise set all the bits
        // above it.
        const auto number = [&bytes](int at) {
            quint32 value = 0;
            for (int i = 0; i < 4; ++i)
                value = (value << 8) | static_cast<quint8>(bytes[at + i]);
            // Widened before the two sides are multiplied: 100000 x 100000 no longer fits in 32
            // bits.
            return qint64(value);
        };
        *pixels = number(16) * number(20);
        return true;
    }
    // For these kinds pixels stays 0, so the size limit in create does not apply to them. In a
    // RIFF file bytes 4 to 7 hold a length that varies, hence the jump to byte 8 for the WEBP
    // mark.
    return bytes.startsWith("\xFF\xD8\xFF") || bytes.startsWith("GIF8") ||
           (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") || bytes.startsWith("BM");
}

} // namespace

OdooAnswer OdooModels::create(const OdooRequest& request,
                              const std::vector<OdooField>& fields) const {
    const QString& model = request.model;
    const QString& database = request.database;
    const Json& arguments = request.arguments;
    const Json valsList = arguments["vals_list"];
    // A lone object is wrapped in a list so that the rest handles one shape. The flag is kept
    // because the answer mirrors the argument: an object gets a bare id back, a list of one gets a
    // list with one id.
    const bool one = valsList.is_object();
    const Json records = one ? Json::array({valsList}) : valsList;
    if (!records.is_array() || records.empty() ||
        !std::all_of(records.begin(), records.end(), [](const Json& r) { return r.is_object(); }))
        return valueError(QStringLiteral("create expects a list of value sets"));
    // makeVariants deletes and remakes the records of both models for a template, so one made by
    // hand would be lost at the next rebuild.
    if (model == QLatin1String("product.product") ||
        model == QLatin1String("product.template.attribute.value"))
        return userError(QStringLiteral("Variants are made from the attribute lines"));
    // Attribute lines come as commands, [0, 0, {...}] each, their values as [[6, 0, ids]]
    // or [4, id] commands.
    const auto valueIdsOf = [&](const Json& commands) -> std::optional<Json> {
        // Command 6 replaces what was gathered so far and command 4 adds to it: [[4, 7], [6, 0,
        // [8, 9]], [4, 10]] gives [8, 9, 10]. Commands of another shape are passed over, and a
        // value that is no list gives an empty one.
        Json ids = Json::array();
        for (const Json& command : commands.is_array() ? commands : Json::array()) {
            if (command.is_array() && command.size() == 3 && command[0] == 6 &&
                command[2].is_array())
                ids = command[2];
            else if (command.is_array() && command.size() >= 2 && command[0] == 4)
                ids.push_back(command[1]);
        }
        // An id the database does not know gives nullopt, which callers can tell from an empty
        // list: for a template's lines the two lead to different errors.
        for (const Json& id : ids) {
            if (!id.is_number_integer() ||
                !store_.exists(database, QStringLiteral("product.attribute.value"),
                               id.get<qint64>()))
                return std::nullopt;
        }
        return ids;
    };
    // False for a missing or null field as well as for an unknown id, so callers need no test of
    // their own before it.
    const auto linkTo = [&](const Json& values, const char* field, const char* target) {
        const Json id = values.value(field, Json());
        return id.is_number_integer() &&
               store_.exists(database, QLatin1String(target), id.get<qint64>());
    };
    // Every record is checked before any is made: a refused call leaves nothing.
    struct Prepared {
        Json values;
        // These still lack product_tmpl_id, which is added in the second pass.
        std::vector<Json> lines;
    };
    std::vector<Prepared> prepared;
    for (Json values : records) {
        for (const auto& [name, value] : values.items()) {
            const OdooField* field = odooFieldNamed(fields, name);
            if (!field)
                return valueError(QStringLiteral("Invalid field '%1' on model '%2'")
                                      .arg(QString::fromStdString(name), model));
            // Null passes for a selection, as does a field that lists no choices.
            if (field->type == "selection" && !field->choices.empty() && !value.is_null() &&
                !std::any_of(field->choices.begin(), field->choices.end(),
                             [&value](const auto& choice) { return value == choice.first; }))
                return valueError(QStringLiteral("Wrong value for %1.%2: %3")
                                      .arg(model, QString::fromStdString(name), dumped(value)));
            // Whole numbers count too: 5 and 5.0 pass, while "5" and null are refused.
            if (field->type == "float" && !value.is_number())
                return valueError(QStringLiteral("Wrong value for %1.%2: %3")
                                      .arg(model, QString::fromStdString(name), dumped(value)));
        }
        const Json name = values.value("name", Json());
        // Attribute lines are the one model let through without a name.
        if (model != QLatin1String("product.template.attribute.line") &&
            (!name.is_string() || name.get<std::string>().empty()))
            return validationError(QStringLiteral("The operation cannot be completed: Missing "
                                                  "required value for the field 'Name' (name)"));
        if (model == QLatin1String("product.attribute.value") &&
            !linkTo(values, "attribute_id", "product.attribute"))
            return validationError(
                QStringLiteral("An attribute value needs an existing attribute"));
        if (model == QLatin1String("product.template.attribute.line")) {
            const auto valueIds = valueIdsOf(values.value("value_ids", Json()));
            if (!valueIds || valueIds->empty() ||
                !linkTo(values, "product_tmpl_id", templateModel) ||
                !linkTo(values, "attribute_id", "product.attribute"))
                return validationError(QStringLiteral(
                    "An attribute line needs an existing template, attribute and values"));
            // The commands give way to the plain ids, since makeVariants takes each entry of
            // value_ids as an id: [[6, 0, [8, 9]]] is stored as [8, 9].
            values["value_ids"] = *valueIds;
        }
        if (model == QLatin1String(templateModel) && values.contains("image_1920")) {
            const Json picture = values["image_1920"];
            qint64 pixels = 0;
            // With AbortOnBase64DecodingErrors a bad character yields an empty array, which
            // isPicture refuses, instead of a picture decoded in part.
            const bool readable =
                picture.is_string() &&
                isPicture(
                    QByteArray::fromBase64(QByteArray::fromStdString(picture.get<std::string>()),
                                           QByteArray::AbortOnBase64DecodingErrors),
                    &pixels);
            if (!readable)
                return userError(
                    QStringLiteral("This file could not be decoded as an image file."));
            // The limit itself is allowed: 10000 x 5000 passes and 10000 x 5001 does not.
            if (pixels > 50'000'000)
                return userError(
                    QStringLiteral("Too large image (above 50.0Mpx), reduce the image size."));
        }
        // A copy, because the loop below still reads attribute_line_ids from values after the
        // record has lost it. Neither erased field belongs in the stored template: lines and
        // variants are records of their own that point back to it.
        Prepared record{values, {}};
        record.values.erase("attribute_line_ids");
        record.values.erase("product_variant_ids");
        // Starts at 1 because a template without lines still gets one variant. Lines with 10, 10
        // and 10 values give 1000 and pass; 11, 10 and 10 give 1100 and are refused.
        qint64 combinations = 1;
        for (const Json& line : values.value("attribute_line_ids", Json::array())) {
            // A line of any other form than [0, x, {...}] becomes null here and is refused just
            // below.
            const Json set = line.is_array() && line.size() == 3 && line[0] == 0 ? line[2] : Json();
            const auto valueIds =
                set.is_object() ? valueIdsOf(set.value("value_ids", Json())) : std::nullopt;
            if (!set.is_object() || !linkTo(set, "attribute_id", "product.attribute") || !valueIds)
                return validationError(
                    QStringLiteral("Invalid attribute line %1").arg(dumped(line)));
            if (valueIds->empty())
                return validationError(
                    QStringLiteral(
                        "The attribute %1 must have at least one value for the product %2.")
                        .arg(dumped(set["attribute_id"]), dumped(name)));
            combinations *= qint64(valueIds->size());
            record.lines.push_back(
                Json{{"attribute_id", set["attribute_id"]}, {"value_ids", *valueIds}});
        }
        if (combinations > 1000)
            return userError(QStringLiteral(
                "The number of variants to generate is above allowed limit. You should either "
                "not generate variants for each combination or generate them on demand from the "
                "sales order. To do so, open the form view of attributes and change the mode of "
                "*Create Variants*."));
        prepared.push_back(std::move(record));
    }
    Json created = Json::array();
    for (const Prepared& record : prepared) {
        const qint64 id = store_.create(database, model, record.values);
        created.push_back(id);
        if (model == QLatin1String(templateModel)) {
            // The lines have to be stored before makeVariants runs, as it reads them from the
            // store; without them the template would get a single variant with no attributes.
            for (Json line : record.lines) {
                line["product_tmpl_id"] = id;
                store_.create(database, QStringLiteral("product.template.attribute.line"), line);
            }
            store_.makeVariants(database, id);
        } else if (model == QLatin1String("product.template.attribute.line")) {
            // linkTo has already shown this to be the integer id of a stored template, so get
            // cannot throw. All variants of that template are remade, under new ids.
            store_.makeVariants(database, record.values["product_tmpl_id"].get<qint64>());
        }
    }
    return {one ? created[0] : created};
}
