#pragma once

#include <QString>

#include <string>
#include <utility>
#include <vector>

// A field of a model of the stand-in's Odoo: its type, label and (for a selection)
// its choices.
struct OdooField {
    std::string name;
    std::string type;
    std::string label;
    std::vector<std::pair<std::string, std::string>> choices = {};
};

// The fields a model has on a major version of Odoo: the product type as that
// version has it ("detailed_type" until 17; "is_storable" and "combo" from 18 on), and
// on templates the company's own fields of the seeded schema. None for a model the
// stand-in does not play.
std::vector<OdooField> odooFieldsOf(const QString& model, int major);
const OdooField* odooFieldNamed(const std::vector<OdooField>& fields, const std::string& name);
