/*
 * Answers a small set of Shopify Admin GraphQL requests from recorded data, without a real GraphQL
 * engine. A document is first read into its root field, cost and page size; the answer step then
 * charges that cost to a rate-limit bucket and passes the variables to the handler for the field.
 * Products are checked, reshaped and kept as records, which the two searches read back by store.
 * Pictures take three steps in order: a staged target is handed out, the form upload fills it, and
 * a product that names its address then finds the picture ready.
 */
#include "shopify_store.h"

#include <QRegularExpression>

#include <set>

namespace {

constexpr qint64 firstProductId = 7'000'000'000;
// The messages in `problemsOf` spell these limits out as 3 and 2048, so a changed limit needs its
// text changed too.
constexpr int mostOptions = 3;
constexpr int mostVariants = 2048;

// Asking a number or null for a `std::string` throws in the JSON library; here any value that is
// not a string reads as empty text.
QString textOf(const Json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// A missing key falls back to null and so reads as empty, the same as a value of another type. The
// object test is needed because `value()` throws on anything else.
QString textAt(const Json& object, const char* key) {
    return object.is_object() ? textOf(object.value(key, Json())) : QString();
}

// `field` is a path into the request that mixes names and positions, such as `["input",
// "variants", 2, "price"]` for the third variant's price.
Json userError(Json field, const QString& message, const char* code) {
    return Json{{"field", std::move(field)}, {"message", message.toStdString()}, {"code", code}};
}

QString productGid(qint64 number) {
    return QStringLiteral("gid://shopify/Product/%1").arg(firstProductId + number);
}

// "sku:\"AB-1\" OR sku:AB-2" → the values of the terms of `field`, unescaped.
QStringList termValues(const QString& query, const QString& field) {
    QStringList values;
    const QString prefix = field + QLatin1Char(':');
    qsizetype at = 0;
    while ((at = query.indexOf(prefix, at)) >= 0) {
        // Moving past the prefix before reading the value makes each round advance, so the loop
        // ends.
        at += prefix.size();
        QString value;
        if (at < query.size() && query[at] == QLatin1Char('"')) {
            for (++at; at < query.size() && query[at] != QLatin1Char('"'); ++at) {
                // A backslash is dropped and the character after it taken as it is, so `"A\"B"`
                // gives `A"B` and does not stop at the inner quote. A value without a closing
                // quote runs to the end of the query.
                if (query[at] == QLatin1Char('\\') && at + 1 < query.size())
                    ++at;
                value += query[at];
            }
        } else {
            for (; at < query.size() && !query[at].isSpace(); ++at)
                value += query[at];
        }
        // The value may be empty, as for a query that ends in `sku:`; both searches pass over such
        // terms.
        values << value;
    }
    return values;
}

// Why the store would not take the input, as productSet's userErrors.
Json problemsOf(const Json& input) {
    // Problems are gathered rather than stopping at the first, so one answer can name several. An
    // empty array means that `productSet` may store the input.
    Json problems = Json::array();
    if (textAt(input, "title").trimmed().isEmpty())
        problems.push_back(
            userError({"input", "title"}, QStringLiteral("Title can't be blank"), "INVALID_INPUT"));
    const Json options = input.value("productOptions", Json::array());
    const Json variants = input.value("variants", Json::array());
    if (!options.is_array() || !variants.is_array())
        return problems;
    if (options.size() > size_t(mostOptions))
        problems.push_back(userError({"input", "productOptions"},
                                     QStringLiteral("Can only specify a maximum of 3 options"),
                                     "OPTIONS_OVER_LIMIT"));
    if (variants.size() > size_t(mostVariants))
        problems.push_back(userError({"input", "variants"},
                                     QStringLiteral("Can only specify a maximum of 2048 variants"),
                                     "VARIANTS_OVER_LIMIT"));
    if (!options.empty() && variants.empty())
        problems.push_back(userError({"input", "variants"},
                                     QStringLiteral("Variants input is required with options"),
                                     "VARIANTS_INPUT_MISSING"));
    // Holds each variant's option values joined in one text, to find two variants that are the
    // same.
    std::set<QString> combinations;
    for (size_t i = 0; i < variants.size(); ++i) {
        const Json chosen = variants[i].value("optionValues", Json::array());
        QStringList combination;
        // Goes by the product's options, not by the order in the variant. Size M with Color Red
        // and Color Red with Size M therefore both give `Red / M` when Color is the first option,
        // and count as duplicates.
        for (const Json& option : options) {
            const QString name = textAt(option, "name");
            QString value;
            // If a variant names the same option twice, the later value wins.
            for (const Json& picked : chosen)
                if (textAt(picked, "optionName") == name)
                    value = textAt(picked, "name");
            bool known = false;
            for (const Json& offered : option.value("values", Json::array()))
                known = known || (!value.isEmpty() && textAt(offered, "name") == value);
            // A missing value and one the option does not offer are told apart, and only one of
            // the two is reported per option.
            if (value.isEmpty())
                problems.push_back(
                    userError({"input", "variants", i, "optionValues"},
                              QStringLiteral("You need to add option values for %1").arg(name),
                              "OPTION_VALUES_MISSING"));
            else if (!known)
                problems.push_back(userError({"input", "variants", i, "optionValues"},
                                             QStringLiteral("Option value '%1' does not exist "
                                                            "for option '%2'")
                                                 .arg(value, name),
                                             "OPTION_VALUE_DOES_NOT_EXIST"));
            // Added even when it is empty or unknown, so the joined text has one place per option.
            // Two variants that lack the same value are thus also reported as duplicates.
            combination << value;
        }
        // Without options every combination is the same empty text, and the second variant would
        // be taken for a duplicate. `insert` gives false in `second` when the text is already
        // there.
        if (!options.empty() &&
            !combinations.insert(combination.join(QStringLiteral(" / "))).second)
            problems.push_back(userError({"input", "variants", i},
                                         QStringLiteral("The variant '%1' already exists.")
                                             .arg(combination.join(QStringLiteral(" / "))),
                                         "INVALID_VARIANT"));
        const Json price = variants[i].value("price", Json());
        bool number = price.is_null() || price.is_number();
        if (price.is_string())
            textOf(price).toDouble(&number);
        if (!number)
            problems.push_back(userError({"input", "variants", i, "price"},
                                         QStringLiteral("Price must be a number"),
                                         "INVALID_VARIANT"));
    }
    return problems;
}

} // namespace

// The versions must stay oldest first: the GraphQL route serves retired ones with the first entry
// and refuses those later than the last.
ShopifyStore::ShopifyStore(RecordStore& records)
    : records_(records)
    , supported_{QStringLiteral("2026-01"), QStringLiteral("2026-04"), QStringLiteral("2026-07"),
                 QStringLiteral("2026-10"), QStringLiteral("2027-01")} {}

// Sixteen names, 2024-01 to 2027-10, wider than the supported list on purpose of the route's
// fallback. A route exists only for a name in this list, so a newly supported version has to lie
// within it.
const QStringList& ShopifyStore::knownVersions() {
    // Built once, on the first call, and shared afterwards, so the returned reference stays valid.
    static const QStringList versions = [] {
        QStringList all;
        for (int year = 2024; year <= 2027; ++year)
            for (const char* month : {"01", "04", "07", "10"})
                all << QStringLiteral("%1-%2").arg(year).arg(QLatin1String(month));
        return all;
    }();
    return versions;
}

std::optional<ShopifyStore::Request> ShopifyStore::read(const QString& document, QString* error) {
    // The first field of the operation's selection: every request the program sends
    // asks one.
    static const QRegularExpression root(QStringLiteral(R"(\{\s*([A-Za-z_]\w*))"));
    // Only a literal number is seen, as in `first: 50`. A size passed as a variable, `first: $n`,
    // leaves the page at 0, and the searches then return no nodes.
    static const QRegularExpression first(QStringLiteral(R"(\bfirst\s*:\s*(\d+))"));
    const QRegularExpressionMatch found = root.match(document);
    const QString field = found.hasMatch() ? found.captured(1) : QString();
    double cost = 1;
    const QRegularExpressionMatch count = first.match(document);
    // Capped before the cost is worked out, so a request for 1000 is charged and answered as one
    // for 250.
    const int page = count.hasMatch() ? std::min(count.captured(1).toInt(), 250) : 0;
    if (field == QLatin1String("productSet") || field == QLatin1String("stagedUploadsCreate")) {
        cost = 10;
    } else if (field == QLatin1String("productVariants") || field == QLatin1String("products")) {
        // Grows with the page asked for, not with what is found: 50 gives 2 + 2 = 4, and the cap
        // of 250 gives 12. Dividing by 25.0 keeps fractions, so 10 costs 2.4.
        cost = 2 + page / 25.0;
    } else if (field != QLatin1String("shop")) {
        *error = field.isEmpty() ? QStringLiteral("The document selects nothing")
                                 : QStringLiteral("Field '%1' doesn't exist on type 'QueryRoot'")
                                       .arg(field.left(60));
        return std::nullopt;
    }
    return Request{field, cost, page};
}

ShopifyStore::Answer ShopifyStore::answer(const QString& shop, const Request& request,
                                          const Json& variables, const QString& address, qint64 now,
                                          qint64 nowMs) {
    // The cost is taken before any handler runs, so a throttled request stores no product and
    // stages no upload. There is one bucket for all stores, so requests to one use up what another
    // could spend.
    const ShopifyBucket::Status bucket = bucket_.take(request.cost, nowMs);
    Json status{{"maximumAvailable", bucket.maximumAvailable},
                {"currentlyAvailable", bucket.currentlyAvailable},
                {"restoreRate", bucket.restoreRate}};
    // Goes into both the normal and the throttled answer, so a client can see what is left and
    // pace itself. The actual cost is null when the request did not run.
    Json cost{{"requestedQueryCost", request.cost},
              {"actualQueryCost", bucket.throttled ? Json() : Json(request.cost)},
              {"throttleStatus", std::move(status)}};
    if (bucket.throttled)
        return {Json{{"errors", Json::array({{{"message", "Throttled"},
                                              {"extensions",
                                               {{"code", "THROTTLED"},
                                                {"documentation",
                                                 "https://shopify.dev/api/usage/rate-limits"}}}}})},
                     {"extensions", {{"cost", std::move(cost)}}}},
                true};
    // The result is keyed by the root field's name, where a GraphQL client looks for it.
    Json data = Json::object();
    const std::string field = request.field.toStdString();
    if (request.field == QLatin1String("productSet"))
        data[field] = productSet(shop, variables, address, now);
    else if (request.field == QLatin1String("stagedUploadsCreate"))
        data[field] = stagedUploads(shop, variables, address);
    else if (request.field == QLatin1String("productVariants"))
        data[field] = productVariants(shop, variables, request.first);
    else if (request.field == QLatin1String("products"))
        data[field] = products(shop, variables, request.first);
    else
        data[field] = Json{{"name", shop.section(QLatin1Char('.'), 0, 0).toStdString()},
                           {"myshopifyDomain", shop.toStdString()}};
    return {Json{{"data", std::move(data)}, {"extensions", {{"cost", std::move(cost)}}}}, false};
}

// The status is worked out once, when the product is set, and stored with it; a picture that
// arrives later does not change it.
Json ShopifyStore::mediaOf(const Json& files, const QString& address) const {
    Json media = Json::array();
    for (const Json& file : files.is_array() ? files : Json::array()) {
        const QString source = textAt(file, "originalSource");
        Json entry{{"originalSource", source.toStdString()},
                   {"alt", textAt(file, "alt").toStdString()},
                   {"mediaContentType", textAt(file, "contentType").toStdString()},
                   {"status", "READY"}};
        // A staged picture is ready once its bytes arrived; another address is fetched
        // by the store later, as Shopify does.
        const QString staged = address + QStringLiteral("/shopify-uploads/");
        if (source.startsWith(staged)) {
            // From `{address}/shopify-uploads/3/red.png` the prefix is cut off and the first
            // segment, `3`, is the upload's ID; the file name after it plays no part.
            const auto upload =
                uploads_.constFind(source.mid(staged.size()).section(QLatin1Char('/'), 0, 0));
            // A size of -1 marks a target that was handed out but not yet filled. The look-up
            // result is tested first because an end iterator must not be dereferenced.
            const bool arrived = upload != uploads_.cend() && upload->size >= 0;
            entry["status"] = arrived ? "READY" : "FAILED";
            if (arrived) {
                entry["mimeType"] = upload->mimeType.toStdString();
                entry["fileSize"] = upload->size;
            }
        } else if (!source.startsWith(QLatin1String("http://")) &&
                   !source.startsWith(QLatin1String("https://"))) {
            entry["status"] = "FAILED";
        }
        media.push_back(std::move(entry));
    }
    return media;
}

Json ShopifyStore::productSet(const QString& shop, const Json& variables, const QString& address,
                              qint64 now) {
    const Json input = variables.value("input", Json());
    const Json problems = problemsOf(input);
    // Returns before anything is recorded, so a refused product leaves no trace in later searches.
    if (!problems.empty())
        return Json{{"product", nullptr}, {"userErrors", problems}};
    Json product = Json::object();
    // Only keys that were sent are copied, so an omitted one stays absent in the record instead of
    // becoming null.
    for (const char* key : {"title", "descriptionHtml", "vendor", "productType", "tags"})
        if (input.contains(key))
            product[key] = input[key];
    product["status"] = input.value("status", Json("ACTIVE"));
    Json options = Json::array();
    // Input and stored shapes differ: values sent as `[{"name": "M"}]` are kept as plain texts,
    // `["M"]`.
    for (const Json& option : input.value("productOptions", Json::array())) {
        Json values = Json::array();
        for (const Json& value : option.value("values", Json::array()))
            values.push_back(textAt(value, "name").toStdString());
        options.push_back({{"name", textAt(option, "name").toStdString()}, {"values", values}});
    }
    product["options"] = std::move(options);
    Json variants = Json::array();
    for (const Json& variant : input.value("variants", Json::array())) {
        Json kept = Json::object();
        for (const char* key : {"price", "compareAtPrice", "barcode"})
            if (variant.contains(key))
                kept[key] = variant[key];
        // The input's `optionName` and `name` become `name` and `value`, the names a variant's
        // selected options have when read.
        Json selected = Json::array();
        for (const Json& picked : variant.value("optionValues", Json::array()))
            selected.push_back({{"name", textAt(picked, "optionName").toStdString()},
                                {"value", textAt(picked, "name").toStdString()}});
        kept["selectedOptions"] = std::move(selected);
        // Kept whole because the SKU sits inside it, and `productVariants` searches by that SKU.
        kept["inventoryItem"] = variant.value("inventoryItem", Json::object());
        variants.push_back(std::move(kept));
    }
    product["variants"] = std::move(variants);
    product["media"] = mediaOf(input.value("files", Json::array()), address);
    // The record's number becomes the product's ID, and the shop is what `storedProducts` later
    // compares as the record's `companyId`.
    const qint64 number =
        records_.add(QStringLiteral("shopify-products"), shop, QString(), product, now);
    // Each run of characters other than a-z and 0-9 becomes one hyphen, so "Blue Mug 2" gives
    // `blue-mug-2`. The title is lowercased first, or its capitals would be replaced too. The
    // handle is only returned, not stored.
    QString handle = textAt(input, "title").toLower();
    handle.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    return Json{
        {"product", {{"id", productGid(number).toStdString()}, {"handle", handle.toStdString()}}},
        {"userErrors", Json::array()}};
}

Json ShopifyStore::stagedUploads(const QString& shop, const Json& variables,
                                 const QString& address) {
    Json targets = Json::array();
    Json problems = Json::array();
    const Json inputs = variables.value("input", Json::array());
    // A bad entry is reported by its position and skipped while the others still get targets. The
    // targets can therefore be fewer than the inputs, and their positions need not match.
    for (size_t i = 0; i < inputs.size(); ++i) {
        const Json& input = inputs[i];
        const QString filename = textAt(input, "filename");
        // A slash in the file name would add a segment to the key and the resource address, so it
        // is refused with the same message.
        if (textAt(input, "resource") != QLatin1String("IMAGE") ||
            textAt(input, "httpMethod") != QLatin1String("POST") || filename.isEmpty() ||
            filename.contains(QLatin1Char('/'))) {
            problems.push_back(userError({"input", i},
                                         QStringLiteral("The upload is not an image "
                                                        "sent by POST"),
                                         "INVALID_INPUT"));
            continue;
        }
        const QString id = QString::number(nextUpload_++);
        const QString key = QStringLiteral("uploads/%1/%2").arg(id, filename);
        // The -1 means that no bytes have arrived; `receiveUpload` fills only targets in this
        // state, and `mediaOf` treats them as failed until then.
        uploads_.insert(id, Upload{shop, key, filename, textAt(input, "mimeType"), -1});
        // The client posts the file to `url` together with the parameters, then gives
        // `resourceUrl` as the product file's `originalSource`. `receiveUpload` compares the key,
        // so it has to come back unchanged.
        targets.push_back(
            {{"url", (address + QStringLiteral("/shopify-uploads/") + id).toStdString()},
             {"resourceUrl",
              (address + QStringLiteral("/shopify-uploads/%1/%2").arg(id, filename)).toStdString()},
             {"parameters", Json::array({{{"name", "key"}, {"value", key.toStdString()}},
                                         {{"name", "Content-Type"},
                                          {"value", textAt(input, "mimeType").toStdString()}}})}});
    }
    return Json{{"stagedTargets", targets}, {"userErrors", problems}};
}

Json ShopifyStore::storedProducts(const QString& shop) const {
    Json kept = Json::array();
    for (const Json& record : records_.list(QStringLiteral("shopify-products"))) {
        // The list holds the products of every store, so this test keeps one store's products out
        // of another's answers.
        if (record["companyId"] != shop.toStdString())
            continue;
        Json product = record["body"];
        // The stored body has no ID of its own; it is rebuilt from the record's number and equals
        // the one `productSet` returned.
        product["id"] = productGid(record["id"].get<qint64>()).toStdString();
        kept.push_back(std::move(product));
    }
    return kept;
}

// Loosely, as the store's search: a SKU that begins with a term's value.
Json ShopifyStore::productVariants(const QString& shop, const Json& variables, int first) const {
    const QStringList terms = termValues(textAt(variables, "query"), QStringLiteral("sku"));
    Json nodes = Json::array();
    for (const Json& product : storedProducts(shop)) {
        for (const Json& variant : product["variants"]) {
            const QString sku = textAt(variant.value("inventoryItem", Json()), "sku");
            bool matches = false;
            // The empty term is ruled out because every SKU begins with empty text. A query
            // without a `sku:` term therefore matches nothing, and neither does a variant without
            // a SKU.
            for (const QString& term : terms)
                matches = matches || (!term.isEmpty() && sku.startsWith(term, Qt::CaseInsensitive));
            // Once the page is full the remaining products are still walked but not added. The
            // limit counts variants, so one product can appear in several nodes.
            if (matches && int(nodes.size()) < first)
                nodes.push_back(
                    {{"sku", sku.toStdString()},
                     {"product",
                      {{"id", product["id"]}, {"title", product.value("title", Json(""))}}}});
        }
    }
    return Json{{"nodes", nodes}};
}

// Loosely as well: a title that holds the term's value.
Json ShopifyStore::products(const QString& shop, const Json& variables, int first) const {
    const QStringList terms = termValues(textAt(variables, "query"), QStringLiteral("title"));
    Json nodes = Json::array();
    for (const Json& product : storedProducts(shop)) {
        const QString title = textAt(product, "title");
        bool matches = false;
        for (const QString& term : terms)
            matches = matches || (!term.isEmpty() && title.contains(term, Qt::CaseInsensitive));
        if (matches && int(nodes.size()) < first)
            nodes.push_back({{"id", product["id"]}, {"title", title.toStdString()}});
    }
    return Json{{"nodes", nodes}};
}

bool ShopifyStore::receiveUpload(const QString& id, const QByteArray& contentType,
                                 const QByteArray& form) {
    const auto upload = uploads_.find(id);
    const qsizetype at = contentType.indexOf("boundary=");
    // Each target can be filled once. Later failures leave the size at -1, so the client may try
    // the same target again.
    if (upload == uploads_.end() || upload->size >= 0 || at < 0)
        return false;
    // Skips the 9 characters of `boundary=` and takes all that follows, so the boundary must be
    // the header's last parameter and unquoted. In the body each boundary has two more hyphens in
    // front.
    const QByteArray boundary = "--" + contentType.mid(at + 9).trimmed();
    QHash<QByteArray, QByteArray> fields;
    QByteArray file;
    // Each part: its headers, a blank line, its content, then the next boundary.
    qsizetype start = form.indexOf(boundary);
    while (start >= 0) {
        start += boundary.size();
        // Two hyphens right after a boundary mark the end of the form.
        if (form.mid(start, 2) == "--")
            break;
        // Each part must be closed by another boundary, so a body cut short is refused rather than
        // stored in part.
        const qsizetype next = form.indexOf(boundary, start);
        if (next < 0)
            return false;
        // With `start` at 10 and `next` at 110, the part is the 96 bytes from 12 to 107; 10 and 11
        // are the line break after the boundary, 108 and 109 the one before the next.
        const QByteArray part = form.mid(start + 2, next - start - 4); // CRLF on each side
        // The first blank line ends the headers, so blank lines within the content do no harm.
        const qsizetype blank = part.indexOf("\r\n\r\n");
        if (blank < 0)
            return false;
        const QByteArray headers = part.left(blank);
        const QByteArray content = part.mid(blank + 4);
        const qsizetype named = headers.indexOf("name=\"");
        if (named < 0)
            return false;
        // The 6 is the length of `name="`. The same text also occurs inside `filename="`, so a
        // part has to give its name before its file name.
        const QByteArray name = headers.mid(named + 6, headers.indexOf('"', named + 6) - named - 6);
        if (name == "file")
            file = content;
        else
            fields.insert(name, content);
        start = next;
    }
    // Judged by the file's first bytes, not by its name or declared type. The WEBP mark stands at
    // offset 8, after the container's own header.
    const bool picture = file.startsWith("\x89PNG\r\n\x1a\n") || file.startsWith("\xFF\xD8\xFF") ||
                         file.startsWith("GIF8") || file.mid(8, 4) == "WEBP";
    // A form without a key yields an empty value, which never equals a staged key.
    if (fields.value("key") != upload->key.toUtf8() || !picture)
        return false;
    // Setting the size is what marks the picture as arrived. Only the size is kept, not the bytes.
    upload->size = file.size();
    return true;
}

// The bucket is shared, so the limits set here count for every store that `answer` serves.
void ShopifyStore::setBucket(double maximum, double restoreRate, double available) {
    bucket_.reset(maximum, restoreRate, available);
}
