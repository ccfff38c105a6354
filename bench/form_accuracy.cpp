// What reaches the form: every labelled page of the corpus read by the rules, then
// written into a new product of the stand-in's companies (their field schemas) as a
// fetch writes it, without models. Per CRM and field: how often the labelled value is
// in the engine's record, in the form, in the form or offered beside its field (one
// click away), and how many of the engine's values reached the form at all. Prints a
// Markdown table; fails when a count is below its floor.
//   form_accuracy [CORPUS_FOLDER] [--floor CRM:FIELD=N ...]
// CORPUS_FOLDER defaults to ../shared/corpus beside the sources. CRM is odoo (Demo
// Furniture's fields, which the Trovique service hands out too) or shopify; FIELD is
// price, sku, brand or gtin for the form's value, or FIELD-offered for one click away.
// Without the corpus it exits with 77 (skipped), or fails when CI is set.

#include "core/api/backend_api_client.h"
#include "core/clipboard/form_filling.h"
#include "core/products/backend_repository.h"
#include "core/products/field_conversion.h"
#include "core/products/field_schema.h"
#include "core/products/product_view_model.h"
#include "core/storage/secure_storage_service.h"
#include "extract/page_extraction.h"
#include "extract/sites/site_selectors.h"
#include "page_job.h"
#include "support/fake_secure_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

Json readJson(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return Json::parse(file.readAll().toStdString());
}

QString normal(const QString& text) {
    return text.simplified().toCaseFolded();
}

bool sameValue(const QString& field, const QString& value, const QString& label) {
    if (field == QLatin1String("price")) {
        const double a = field_conversion::reverseFormatNumber(value);
        const double b = field_conversion::reverseFormatNumber(label);
        return a > 0 && std::abs(a - b) < 0.005;
    }
    return normal(value) == normal(label);
}

bool labelled(const QString& field, const std::optional<QString>& value, const Json& labels) {
    if (!value || value->isEmpty() || !labels.is_array())
        return false;
    for (const Json& label : labels)
        if (label.is_string() &&
            sameValue(field, *value, QString::fromStdString(label.get<std::string>())))
            return true;
    return false;
}

struct Crm {
    const char* title;
    const char* type;
    const char* schemaFile;
    Json schema;
};

struct Score {
    int engineRight = 0, formRight = 0, offeredRight = 0, labelled = 0, engineValues = 0,
        reached = 0;
};

// The engine's value of a common field, as the form would take it.
std::optional<QString> engineValue(const ExtractedProduct& product, const QString& field) {
    if (field == QLatin1String("price"))
        return product.cleanPrice();
    if (field == QLatin1String("sku"))
        return product.sku;
    if (field == QLatin1String("brand"))
        return product.brand;
    if (field == QLatin1String("gtin"))
        return product.gtin;
    return product.name;
}

// The field of the form that takes a common value: the CRM's name for it, else a field
// named like it.
std::optional<std::string> formField(const Product& product, const QString& crmType,
                                     const QString& field) {
    for (const auto& key :
         {CrmFieldMapper::getCrmFieldName(crmType, field), std::optional(field)}) {
        if (key && product.values.contains(key->toStdString()))
            return key->toStdString();
    }
    return std::nullopt;
}

std::optional<QString> formValue(const Product& product, const std::optional<std::string>& key) {
    const Json value = key ? product.values.value(*key, Json()) : Json();
    if (value.is_string() && !value.get<std::string>().empty())
        return QString::fromStdString(value.get<std::string>());
    return std::nullopt;
}

// The form's value or one of the values offered beside the field is the label.
bool oneClickAway(const Product& product, const std::optional<std::string>& key,
                  const QString& field, const Json& labels) {
    if (labelled(field, formValue(product, key), labels))
        return true;
    const auto offered =
        key ? product.foundValues.find(QString::fromStdString(*key)) : product.foundValues.end();
    if (offered == product.foundValues.end())
        return false;
    return std::any_of(
        offered->second.begin(), offered->second.end(),
        [&](const FoundValue& found) { return labelled(field, found.value, labels); });
}

// "odoo:price=82" → {"odoo:price", 82}.
std::map<QString, int> floorsOf(const QStringList& arguments, QString& corpus) {
    std::map<QString, int> floors;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--floor") && i + 1 < arguments.size()) {
            const QString floor = arguments[++i];
            bool ok = false;
            const int count = floor.section(QLatin1Char('='), 1).toInt(&ok);
            if (!ok || !floor.contains(QLatin1Char(':')))
                throw std::runtime_error("--floor wants CRM:FIELD=N, not " + floor.toStdString());
            floors[floor.section(QLatin1Char('='), 0, 0)] = count;
        } else {
            corpus = arguments[i];
        }
    }
    return floors;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString corpus = QStringLiteral(TROVIQUE_SOURCE_DIR "/../shared/corpus");
    std::map<QString, int> floors;
    try {
        floors = floorsOf(app.arguments(), corpus);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    const QString benchmark = corpus + QStringLiteral("/product-benchmark");
    if (!QFileInfo::exists(benchmark)) {
        std::fprintf(stderr, "no corpus at %s\n", qPrintable(benchmark));
        return qEnvironmentVariableIsSet("CI") ? 1 : 77;
    }
    const Json truth = readJson(benchmark + QStringLiteral("/ground-truth.json"));
    std::vector<Crm> crms = {
        {"Odoo and the Trovique service (Demo Furniture's fields)",
         "odoo",
         "product_fields.json",
         {}},
        {"Shopify (Corner Shop's fields)", "shopify", "shopify_fields.json", {}},
    };
    for (Crm& crm : crms)
        crm.schema =
            buildFieldSchema(readJson(QStringLiteral(TROVIQUE_SOURCE_DIR "/tools/standin/seed/") +
                                      QLatin1String(crm.schemaFile)));

    QNetworkAccessManager network; // never used: nothing here is sent
    FakeSecureStore store;
    BackendApiClient client{network, store, QUrl(QStringLiteral("http://127.0.0.1:1"))};
    SecureStorageService storage{store};
    const QStringList fields = {QStringLiteral("price"), QStringLiteral("sku"),
                                QStringLiteral("brand"), QStringLiteral("gtin"),
                                QStringLiteral("name")};
    std::map<std::pair<int, QString>, Score> scores;
    int pages = 0;
    for (const PageJob& job : readPageList(corpus + QStringLiteral("/pages.tsv"))) {
        if (!job.file->contains(QLatin1String("/product-benchmark/")))
            continue;
        const std::string key =
            QFileInfo(*job.file).fileName().section(QLatin1Char('.'), 0, 0).toStdString();
        if (!truth.contains(key))
            continue;
        ++pages;
        const std::optional<ExtractedProduct> product =
            extractFromPage({job.url, QStringLiteral("text/html"), readPageFile(*job.file)},
                            SiteSelectorRegistry::builtIn());
        for (int i = 0; i < int(crms.size()); ++i) {
            ProductViewModel form{client, crms[size_t(i)].schema,
                                  std::make_shared<BackendRepository>(client), storage};
            const QString crmType = QLatin1String(crms[size_t(i)].type);
            if (product && product->hasData())
                form_filling::fillFields(form, *product, crmType);
            for (const QString& field : fields) {
                Score& score = scores[{i, field}];
                const auto engine = product ? engineValue(*product, field) : std::nullopt;
                const auto formKey = formField(form.currentProduct(), crmType, field);
                const auto filled = formValue(form.currentProduct(), formKey);
                const bool hasEngineValue = engine && !engine->isEmpty() && formKey;
                score.engineValues += hasEngineValue;
                score.reached += hasEngineValue && filled && *filled == *engine;
                const Json labels = truth[key].value(field.toStdString(), Json());
                if (!labels.is_array() || labels.empty())
                    continue;
                ++score.labelled;
                score.engineRight += labelled(field, engine, labels);
                score.formRight += labelled(field, filled, labels);
                score.offeredRight += oneClickAway(form.currentProduct(), formKey, field, labels);
            }
        }
    }
    std::printf("%d labelled pages, rules only; each cell: right / labelled\n\n", pages);
    std::printf("| CRM | field | the engine's record | the form | one click away | the engine's "
                "values in the form |\n|---|---|---|---|---|---|\n");
    QStringList below;
    for (int i = 0; i < int(crms.size()); ++i)
        for (const QString& field : fields) {
            const Score& s = scores[{i, field}];
            const auto cell = [&](int right) {
                return s.labelled ? QStringLiteral("%1 / %2").arg(right).arg(s.labelled)
                                  : QStringLiteral("not labelled");
            };
            std::printf("| %s | %s | %s | %s | %s | %d / %d |\n", crms[size_t(i)].title,
                        qPrintable(field), qPrintable(cell(s.engineRight)),
                        qPrintable(cell(s.formRight)), qPrintable(cell(s.offeredRight)), s.reached,
                        s.engineValues);
            const QString name = QLatin1String(crms[size_t(i)].type) + QLatin1Char(':') + field;
            for (const auto& [floorName, right] :
                 {std::pair(name, s.formRight),
                  std::pair(name + QStringLiteral("-offered"), s.offeredRight)}) {
                const auto floor = floors.find(floorName);
                if (floor != floors.end() && right < floor->second)
                    below << QStringLiteral("%1: %2 right, floor %3")
                                 .arg(floorName)
                                 .arg(right)
                                 .arg(floor->second);
            }
        }
    if (!below.isEmpty()) {
        std::printf("FAIL: fewer right answers in the form than when the floors were set: %s\n",
                    qPrintable(below.join(QStringLiteral("; "))));
        return 1;
    }
    return 0;
}
