/*
 * Answers a prompt by copying product data out of the prompt itself. modelAnswer() gathers the
 * JSON-LD, Open Graph, image and description lines into one table of known values, in which
 * JSON-LD comes before Open Graph. text() and number() reduce what they find to a plain value or
 * null, and null is what makes the search go on to the next source. requestedFields() then decides
 * which keys the answer has. Missing or unreadable lines lead to null values, not to an error.
 */
#include "model_answer.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

struct Field {
    QString key;
    QString type;
    QString label;
};

// The first line with the prefix counts. No such line and a line with nothing after the prefix
// both give an empty text.
QString lineAfter(const QStringList& lines, const QString& prefix) {
    for (const QString& line : lines) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return {};
}

QList<Field> requestedFields(const QStringList& lines) {
    // "- list_price (number, required): Sales price" gives the key list_price, the type number and
    // the label "Sales price". Whatever follows the type inside the parentheses is skipped.
    static const QRegularExpression field(QStringLiteral("^- (\\S+) \\(([a-z]+)[^)]*\\): (.*)$"));
    QList<Field> fields;
    bool inList = false;
    for (const QString& line : lines) {
        if (line == QLatin1String("## Available Fields")) {
            inList = true;
            continue;
        }
        // The first blank line after the heading ends the list, so similar lines elsewhere in the
        // prompt are not taken for fields.
        if (inList && line.isEmpty())
            break;
        if (const auto match = field.match(line); inList && match.hasMatch())
            fields.append({match.captured(1), match.captured(2), match.captured(3)});
    }
    return fields;
}

// Unwraps nested values by calling itself: {"name": "Oak"} gives "Oak", ["A", "B"] gives "A" and
// 12 gives "12". An empty string gives null, so that a later source can fill in.
Json text(const Json& value) {
    if (value.is_string() && !value.get<std::string>().empty())
        return value;
    if (value.is_number())
        return value.dump();
    if (value.is_object() && value.contains("name"))
        return text(value["name"]);
    if (value.is_array() && !value.empty())
        return text(value[0]);
    return nullptr;
}

// A decimal comma is accepted, so "12,50" gives 12.5. The whole text has to be a number: "12,50
// EUR" gives null.
Json number(const Json& value) {
    if (value.is_number())
        return value;
    if (value.is_string()) {
        bool ok = false;
        const double parsed = QString::fromStdString(value.get<std::string>())
                                  .replace(QLatin1Char(','), QLatin1Char('.'))
                                  .toDouble(&ok);
        if (ok)
            return parsed;
    }
    return nullptr;
}

// Tests for the key first because [] on a const object requires that it exists. Null stands for a
// missing member and for a value that is no object.
Json member(const Json& object, const char* key) {
    return object.is_object() && object.contains(key) ? object[key] : Json();
}

} // namespace

Json modelAnswer(const QString& prompt) {
    const QStringList lines = prompt.split(QLatin1Char('\n'));
    Json product =
        Json::parse(lineAfter(lines, QStringLiteral("JSON-LD: ")).toStdString(), nullptr, false);
    if (!product.is_object())
        product = Json::object();
    Json og = Json::object();
    for (const QString& entry : lineAfter(lines, QStringLiteral("Open Graph: "))
                                    .split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        // The separator is a colon with a space, so the colon inside a property name does not
        // split it: "og:title: Lamp" gives og:title and "Lamp". Entries without a name or
        // separator are skipped.
        const qsizetype colon = entry.indexOf(QStringLiteral(": "));
        if (colon > 0)
            og[entry.left(colon).toStdString()] = entry.mid(colon + 2).toStdString();
    }
    // Offers may be one object or a list; of a list the first entry counts, and an empty list is
    // the same as no offer.
    Json offer = member(product, "offers");
    if (offer.is_array())
        offer = offer.empty() ? Json() : offer[0];
    const auto first = [](std::initializer_list<Json> candidates) {
        for (const Json& candidate : candidates) {
            if (!candidate.is_null())
                return candidate;
        }
        return Json();
    };
    Json pictures = Json::array();
    for (const QString& picture : lineAfter(lines, QStringLiteral("Images found: "))
                                      .split(QStringLiteral(", "), Qt::SkipEmptyParts))
        pictures.push_back(picture.toStdString());
    const QString metaDescription = lineAfter(lines, QStringLiteral("Meta description: "));

    // The order inside each first() is the order of preference. imageUrls is the exception to
    // null: without pictures it is an empty list.
    const Json known{
        {"name", first({text(member(product, "name")), text(member(og, "og:title"))})},
        {"description",
         first({text(member(product, "description")), text(member(og, "og:description")),
                metaDescription.isEmpty() ? Json() : Json(metaDescription.toStdString())})},
        {"sku", first({text(member(product, "sku")), text(member(product, "mpn"))})},
        {"price",
         first({number(member(offer, "price")), number(member(og, "product:price:amount"))})},
        {"currency",
         first({text(member(offer, "priceCurrency")), text(member(og, "product:price:currency"))})},
        {"brand", text(member(product, "brand"))},
        {"category", text(member(product, "category"))},
        {"imageUrls", pictures},
    };
    // A field is matched by its key, else by the words of its label.
    const auto valueFor = [&known](const Field& field) -> Json {
        // A known key settles the matter even if its value is null; the label is then not
        // consulted.
        if (known.contains(field.key.toStdString()))
            return known[field.key.toStdString()];
        const QString label = field.label.toLower();
        // The type is checked as well, so a text field labelled "Price note" does not receive the
        // price.
        if (label.contains(QLatin1String("price")) && field.type == QLatin1String("number"))
            return known["price"];
        // The order of the words decides when a label holds several of them: "Brand name" gets the
        // product's name because "name" is tried before "brand".
        for (const char* word : {"name", "description", "brand", "category", "currency"}) {
            if (label.contains(QLatin1String(word)))
                return known[word];
        }
        if (label.contains(QLatin1String("reference")) || label.contains(QLatin1String("sku")))
            return known["sku"];
        return nullptr;
    };
    Json answer = Json::object();
    // Every requested key appears in the answer, with null where nothing was found.
    for (const Field& field : requestedFields(lines))
        answer[field.key.toStdString()] = valueFor(field);
    return answer;
}
