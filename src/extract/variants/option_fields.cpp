/*
 * Collects the choices that a page's forms offer for a product, one OptionField for each field
 * name. The label texts are gathered first, since both the names of selects and the texts of radio
 * buttons are looked up there by id. optionFields then goes through the matching elements, sorts
 * out those that are no options by their name, and adds the choices of elements that share a name
 * to one field.
 */
#include "option_fields.h"

#include "extract/html/css_selector.h"
#include "extract/html/html_document.h"
#include "extract/text/text_rules.h"

#include <QHash>

#include <algorithm>

namespace {

// The texts of the page's labels by the field id they name.
QHash<QString, QString> labelTexts(const HtmlDocument& document) {
    static const CssSelector labels(QStringLiteral("label[for]"));
    QHash<QString, QString> texts;
    for (const HtmlElement& label : document.querySelectorAll(labels)) {
        const auto id = elementAttribute(label, "for");
        const auto text = elementText(label);
        // The first label with text for an id is kept; later ones for the same id are ignored.
        if (id && text && !texts.contains(*id))
            texts.insert(*id, *text);
    }
    return texts;
}

} // namespace

QString optionNameFromField(const QString& field) {
    // The 8 is the length of "options[" and the 9 adds the closing bracket: "options[Size]" has 13
    // characters, so 4 are taken from position 8, "Size".
    if (field.startsWith(QLatin1String("options[")) && field.endsWith(QLatin1Char(']')))
        return field.mid(8, field.size() - 9);
    QString name = field;
    // The prefixes are removed one after the other, so their order matters:
    // "attribute_pa_shoe-size" becomes "pa_shoe-size", then "shoe-size", and in the end "Shoe
    // size".
    for (const char* prefix : {"attribute_", "pa_"}) {
        if (name.startsWith(QLatin1String(prefix)))
            name = name.mid(qsizetype(qstrlen(prefix)));
    }
    name.replace(QLatin1Char('-'), QLatin1Char(' ')).replace(QLatin1Char('_'), QLatin1Char(' '));
    return name.isEmpty() ? name : name.left(1).toUpper() + name.mid(1);
}

namespace {

QString optionName(const QString& field, const std::optional<QString>& id,
                   const QHash<QString, QString>& labels) {
    QString label = id ? labels.value(*id) : QString();
    // Form labels often end in a colon or a required mark. Trimming after each cut lets the next
    // one be seen: "Size: *" becomes "Size:" and then "Size". A label made only of such marks ends
    // empty, and the field name is used instead.
    while (label.endsWith(QLatin1Char(':')) || label.endsWith(QLatin1Char('*')))
        label = trimmed(label.chopped(1));
    return label.isEmpty() ? optionNameFromField(field) : label;
}

// A name in one of these forms is enough by itself, also outside a cart form. Other names must
// pass isCartOptionName.
bool isOptionFieldName(const QString& name) {
    return name.startsWith(QLatin1String("options[")) ||
           name.startsWith(QLatin1String("attribute_"));
}

// A cart form's other selects: a plain name or Magento's super_attribute[id]; fields
// of nested records ("warranty[term][id]") are no options of the product.
bool isCartOptionName(const QString& name) {
    return !name.contains(QLatin1Char('[')) || name.startsWith(QLatin1String("super_attribute["));
}

void addChoice(OptionField& field, const QString& value, const QString& text) {
    const bool known = std::any_of(field.choices.begin(), field.choices.end(),
                                   [&value](const auto& choice) { return choice.first == value; });
    // An empty value is a placeholder and no choice. When a value comes twice, as in a form
    // repeated on the page, the text seen first stays.
    if (!value.isEmpty() && !text.isEmpty() && !known && field.choices.size() < maxOptionChoices)
        field.choices.emplace_back(value, text);
}

} // namespace

// A value that is not among the choices is returned as it is.
QString OptionField::shownText(const QString& value) const {
    for (const auto& [sent, shown] : choices) {
        if (sent == value)
            return shown;
    }
    return value;
}

std::vector<OptionField> optionFields(const HtmlDocument& document) {
    static const CssSelector fields(QStringLiteral(
        "select[name^=\"options[\"], select[name^=\"attribute_\"], form[action*=\"/cart\"] select, "
        "input[type=\"radio\"][name^=\"options[\"], input[type=\"radio\"][name^=\"attribute_\"]"));
    static const CssSelector choices(QStringLiteral("option"));
    const QHash<QString, QString> labels = labelTexts(document);
    std::vector<OptionField> found;
    for (const HtmlElement& element : document.querySelectorAll(fields)) {
        const QString name = elementAttribute(element, "name").value_or(QString());
        const bool isSelect = element.hasTag("select");
        const bool optionNamed = isOptionFieldName(name);
        // "id" must match exactly, while "quantity" is refused anywhere in the name. Radio buttons
        // count only under an option name, selects also under a cart form's name.
        if (name.isEmpty() || name == QLatin1String("id") ||
            name.contains(QLatin1String("quantity")) || (!isSelect && !optionNamed) ||
            (!optionNamed && !isCartOptionName(name)))
            continue;
        // The buttons of a radio group share one name, so the first creates the field and the rest
        // add their choices to it.
        auto field = std::find_if(found.begin(), found.end(), [&name](const OptionField& known) {
            return known.fieldName == name;
        });
        if (field == found.end()) {
            // The limit stops new fields only; the loop goes on because later elements can still
            // add choices to fields already found.
            if (found.size() >= maxOptionFields)
                continue;
            // A radio button's label names its choice; the group's name is the field's.
            const auto id = isSelect ? elementAttribute(element, "id") : std::nullopt;
            // Adding to the vector can move its elements, so the iterator is taken anew from
            // insert.
            field = found.insert(found.end(), {name, optionName(name, id, labels), {}});
        }
        if (isSelect) {
            for (const HtmlElement& choice : element.querySelectorAll(choices)) {
                // A placeholder ("Choose an option") sends an empty value.
                const QString text = elementText(choice).value_or(QString());
                // The attribute is read directly because elementAttribute gives nothing for both
                // an empty and a missing value. Here they differ: an empty one marks a
                // placeholder, which addChoice refuses, while an option without the attribute
                // sends its text.
                const auto value = choice.attribute("value");
                addChoice(*field, value ? trimmed(*value) : text, text);
            }
        } else {
            const auto value = elementAttribute(element, "value").value_or(QString());
            const auto id = elementAttribute(element, "id");
            // A button without a label shows its value; one without a value is not added.
            addChoice(*field, value, id && labels.contains(*id) ? labels.value(*id) : value);
        }
    }
    return found;
}
