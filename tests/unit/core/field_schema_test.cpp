/*
 * Builds a schema object from a list of field entries and compares it as exact text, so key order
 * counts as much as the values.
 */
#include "core/products/field_schema.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldSchema, BuildsEntriesInListOrder) {
    // The second "name" keeps the first one's place but replaces all its values, so order 1 falls
    // back to 0. Entries with visible false, without a name or that are no object are dropped;
    // visible null keeps its entry.
    const Json schema = buildFieldSchema(Json::parse(R"([
        {"name": "name", "label": "Name", "type": "char", "required": true, "order": 1},
        {"name": "internal", "label": "Internal", "type": "char", "visible": false},
        {"name": "uom_id", "label": "Unit", "type": "many2one", "relation": "uom.uom", "visible": null,
         "options": [{"value": 3, "label": "Units"}], "help": "Unit of measure", "defaultValue": 3},
        {"name": "state", "type": "selection", "options": [{"value": "a", "label": "A"}], "description": "d", "help": "h"},
        {"name": "name", "label": "Product name", "type": "char"},
        {"label": "no name"}, 7
    ])"));
    // A description wins over help: state gets "d", not "h".
    EXPECT_EQ(
        schema.dump(),
        R"({"name":{"string":"Product name","type":"char","required":false,"optional":false,"help":null,)"
        R"("relation":null,"selection":null,"options":null,"order":0,"defaultValue":null},)"
        R"("uom_id":{"string":"Unit","type":"many2one","required":false,"optional":false,"help":"Unit of measure",)"
        R"("relation":"uom.uom","selection":[{"value":3,"label":"Units"}],"options":[{"id":3,"name":"Units"}],)"
        R"("order":0,"defaultValue":3},)"
        R"("state":{"string":null,"type":"selection","required":false,"optional":false,"help":"d",)"
        R"("relation":null,"selection":[{"value":"a","label":"A"}],"options":null,"order":0,"defaultValue":null}})");
    // Input that is no list gives an empty schema.
    EXPECT_EQ(buildFieldSchema(Json::object()), Json::object());
}

} // namespace
