// What reaches the form: every labelled page of the corpus read by the rules, then
// written into a new product of the stand-in's companies (their field schemas) as a
// fetch writes it, without models. Per CRM and field: how often the labelled value is
// in the engine's record, how often in the form, and how many of the engine's values
// reached the form at all. Prints a Markdown table.
//   form_accuracy [CORPUS_FOLDER]   (default: ../shared/corpus beside the sources)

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
    int engineRight = 0, formRight = 0, labelled = 0, engineValues = 0, reached = 0;
};

// The engine's value of a common field, as the form would take it.
std::optional<QString> engineValue(const ExtractedProduct& product, const QString& field) {
    if (field == QLatin1String("price"))
        return product.cleanPrice();
    if (field == QLatin1String("sku"))
        return product.sku;
    if (field == QLatin1String("brand"))
        return product.brand;
    return product.name;
}

// The form's value of the field that takes a common value: the CRM's name for it,
// else a field named like it.
std::optional<QString> formValue(const Product& product, const QString& crmType,
                                 const QString& field) {
    for (const auto& key :
         {CrmFieldMapper::getCrmFieldName(crmType, field), std::optional(field)}) {
        if (!key)
            continue;
        const Json value = product.values.value(key->toStdString(), Json());
        if (value.is_string() && !value.get<std::string>().empty())
            return QString::fromStdString(value.get<std::string>());
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString corpus = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QStringLiteral(TROVIQUE_SOURCE_DIR "/../shared/corpus");
    const QString benchmark = corpus + QStringLiteral("/product-benchmark");
    if (!QFileInfo::exists(benchmark)) {
        std::fprintf(stderr, "no corpus at %s\n", qPrintable(benchmark));
        return 77;
    }
    const Json truth = readJson(benchmark + QStringLiteral("/ground-truth.json"));
    std::vector<Crm> crms = {
        {"Odoo and the service (Demo Furniture's fields)", "odoo", "product_fields.json", {}},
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
                                QStringLiteral("brand"), QStringLiteral("name")};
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
                const auto filled = formValue(form.currentProduct(), crmType, field);
                const bool hasEngineValue = engine && !engine->isEmpty();
                score.engineValues += hasEngineValue;
                score.reached += hasEngineValue && filled && *filled == *engine;
                const Json labels = truth[key].value(field.toStdString(), Json());
                if (!labels.is_array() || labels.empty())
                    continue;
                ++score.labelled;
                score.engineRight += labelled(field, engine, labels);
                score.formRight += labelled(field, filled, labels);
            }
        }
    }
    std::printf("%d labelled pages, rules only; each cell: right / labelled\n\n", pages);
    std::printf("| CRM | field | the engine's record | the form | the engine's values in the "
                "form |\n|---|---|---|---|---|\n");
    for (int i = 0; i < int(crms.size()); ++i)
        for (const QString& field : fields) {
            const Score& s = scores[{i, field}];
            const QString right = s.labelled
                                      ? QStringLiteral("%1 / %2").arg(s.engineRight).arg(s.labelled)
                                      : QStringLiteral("not labelled");
            const QString form = s.labelled
                                     ? QStringLiteral("%1 / %2").arg(s.formRight).arg(s.labelled)
                                     : QStringLiteral("not labelled");
            std::printf("| %s | %s | %s | %s | %d / %d |\n", crms[size_t(i)].title,
                        qPrintable(field), qPrintable(right), qPrintable(form), s.reached,
                        s.engineValues);
        }
    return 0;
}
