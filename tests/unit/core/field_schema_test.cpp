/*
 * Checks the two steps from a list of field descriptions to the fields of a form. The first step
 * turns the list into a schema object keyed by field name, and the second turns such a schema into
 * a list of typed specs that name the kind of editor. Each step is tested on its own input, so the
 * schema of the second test isn't the output of the first.
 */
#include "core/products/field_schema.h"
#include "core/products/field_spec.h"

#include <gtest/gtest.h>

namespace {

// The input mixes good entries with ones that must drop out: a field with visible false, one
// without a name, and the bare number 7. A visible of null still counts as shown. The second
// "name" replaces the first as a whole, so required falls back to false and order to 0, yet it
// keeps the first one's place.
TEST(FieldSchema, BuildsEntriesInListOrder) {
    const Json schema = buildFieldSchema(Json::parse(R"([
        {"name": "name", "label": "Name", "type": "char", "required": true, "order": 1},
        {"name": "internal", "label": "Internal", "type": "char", "visible": false},
        {"name": "uom_id", "label": "Unit", "type": "many2one", "relation": "uom.uom", "visible": null,
         "options": [{"value": 3, "label": "Units"}], "help": "Unit of measure", "defaultValue": 3},
        {"name": "state", "type": "selection", "options": [{"value": "a", "label": "A"}], "description": "d", "help": "h"},
        {"name": "name", "label": "Product name", "type": "char"},
        {"label": "no name"}, 7
    ])"));
    // The dumped text is compared, not the object, so that the order of the keys is checked too. A
    // many2one's options appear twice, as given under selection and as id and name pairs under
    // options; a selection field fills only the first. Where both texts are given, description
    // wins over help.
    EXPECT_EQ(
        schema.dump(),
        R"({"name":{"string":"Product name","type":"char","required":false,"optional":false,"help":null,)"
        R"("relation":null,"selection":null,"options":null,"order":0,"defaultValue":null},)"
        R"("uom_id":{"string":"Unit","type":"many2one","required":false,"optional":false,"help":"Unit of measure",)"
        R"("relation":"uom.uom","selection":[{"value":3,"label":"Units"}],"options":[{"id":3,"name":"Units"}],)"
        R"("order":0,"defaultValue":3},)"
        R"("state":{"string":null,"type":"selection","required":false,"optional":false,"help":"d",)"
        R"("relation":null,"selection":[{"value":"a","label":"A"}],"options":null,"order":0,"defaultValue":null}})");
    EXPECT_EQ(buildFieldSchema(Json::object()), Json::object());
}

} // namespace

namespace {

// The id field yields no spec, and the rest keep the schema's order whatever their order value
// says: name has order 2 and still comes first.
TEST(FieldSpecs, EachFieldOnceWithTheKindOfItsEditor) {
    const Json schema = Json::parse(R"({
        "id": {"string": "ID", "type": "integer"},
        "name": {"string": "Name", "type": "char", "required": true, "order": 2},
        "categ_id": {"string": "Category", "type": "many2one", "options": [[1, "All"]]},
        "detailed_type": {"string": "Type", "type": "selection",
                          "selection": [["consu", "Consumable"]]},
        "image_1920": {"string": "Image", "type": "binary"},
        "note": {"string": "Note", "type": "text", "optional": true, "required": true},
        "sale_ok": {"string": "Can be Sold", "type": "boolean"}})");
    const std::vector<FieldSpec> fields = fieldSpecsOf(schema);
    const struct {
        const char* key;
        FieldKind kind;
        bool required, optional;
    } expected[] = {
        {"name", FieldKind::text, true, false},
        {"categ_id", FieldKind::link, false, false},
        {"detailed_type", FieldKind::choice, false, false},
        {"image_1920", FieldKind::picture, false, false},
        {"note", FieldKind::text, false, true}, // an optional field is never required
        {"sale_ok", FieldKind::flag, false, false},
    };
    // Stops the test on a different count, because the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(fields.size(), std::size(expected));
    for (size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(fields[i].key, QString::fromLatin1(expected[i].key));
        EXPECT_EQ(fields[i].kind, expected[i].kind);
        EXPECT_EQ(fields[i].required, expected[i].required);
        EXPECT_EQ(fields[i].optional, expected[i].optional);
    }
    EXPECT_EQ(fields[0].order, 2);
    EXPECT_EQ(fields[1].choices, Json::parse(R"([[1, "All"]])"));
    EXPECT_TRUE(fieldSpecsOf(Json::array()).empty());
}

} // namespace
