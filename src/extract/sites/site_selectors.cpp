/*
 * Loads the table of retail sites from JSON, compiles the selector lists of its rows and finds the
 * row for a URL. fromJson checks the rows and passes them to the constructor, which fills
 * `compiled`; builtIn does this for the resource file. Look-ups only read the rows and return
 * pointers into them, so such a pointer must not outlive its registry.
 */
#include "site_selectors.h"

#include "extract/json_parsing.h"
#include "extract/text/text_rules.h"

#include <QFile>

#include <algorithm>
#include <stdexcept>

namespace {

// Throws instead of returning an empty text, so one row without a required key stops the whole
// table from loading.
QString text(const Json& row, const char* key) {
    const auto found = row.find(key);
    if (found == row.end() || !found->is_string())
        throw std::runtime_error(std::string("site row without text \"") + key + "\"");
    return QString::fromStdString(found->get<std::string>());
}

// Only an absent key gives nothing; a key that is present with null or a number still throws in
// text().
std::optional<QString> optionalText(const Json& row, const char* key) {
    if (!row.contains(key))
        return std::nullopt;
    return text(row, key);
}

SelectorList compiled(const std::optional<QString>& list) {
    return list ? compileSelectors(splitSelectorList(*list)) : SelectorList{};
}

// Whether `host` is `domain` itself or one of its subdomains ("www." and others).
bool isOnDomain(const QString& host, const QString& domain) {
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

// Whether `host` is, or is under, the retailer's shop of a country: the label `name`
// followed by a country's ending only ("amazon.de", "www.amazon.co.uk", "ebay.com.au").
bool isCountryShop(const QString& host, const QString& name) {
    const QStringList labels = host.split(QLatin1Char('.'));
    const qsizetype count = labels.size();
    const auto isCountry = [](const QString& label) {
        // Only small letters match, so the host must already be in lower case, as
        // getSelectorsForUrl makes it.
        return label.size() == 2 && std::all_of(label.cbegin(), label.cend(), [](QChar c) {
                   return c >= QLatin1Char('a') && c <= QLatin1Char('z');
               });
    };
    if (count < 2 || !isCountry(labels.last()))
        return false;
    const QString& before = labels[count - 2];
    if (before == name)
        return true;
    return count >= 3 && (before == QLatin1String("co") || before == QLatin1String("com")) &&
           labels[count - 3] == name;
}

} // namespace

QStringList splitSelectorList(const QString& list) {
    QStringList selectors;
    // The separator is a comma with a space, so "h1,h2" stays one entry.
    for (const QString& part : list.split(QStringLiteral(", ")))
        selectors.append(trimmed(part));
    return selectors;
}

SiteSelectorRegistry::SiteSelectorRegistry(std::vector<SiteSelectors> rows)
    : rows_(std::move(rows)) {
    for (SiteSelectors& row : rows_) {
        // The order must follow the members of Compiled; they share one type, so a swapped pair
        // would still compile.
        row.compiled = {compiled(row.nameSelectors),  compiled(row.priceSelectors),
                        compiled(row.imageSelectors), compiled(row.skuSelectors),
                        compiled(row.brandSelectors), compiled(row.descriptionSelectors)};
    }
}

const SiteSelectorRegistry& SiteSelectorRegistry::builtIn() {
    // The table is built on the first call; if that throws, the next call tries again.
    static const SiteSelectorRegistry registry = [] {
        QFile file(QStringLiteral(":/rules/sites.json"));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("the retail site table is missing from the resources");
        return fromJson(file.readAll());
    }();
    return registry;
}

SiteSelectorRegistry SiteSelectorRegistry::fromJson(const QByteArray& json) {
    const Json parsed = parseJsonOrDiscarded(json.toStdString());
    if (!parsed.is_array())
        throw std::runtime_error("the retail site table is not a JSON list");
    std::vector<SiteSelectors> rows;
    for (const Json& row : parsed) {
        if (!row.is_object())
            throw std::runtime_error("a retail site row is not an object");
        const auto scripts = row.find("requiresJavaScript");
        // The domain is put in lower case because look-ups compare it with a lower-case host. The
        // last, empty member is filled by the constructor.
        rows.push_back(SiteSelectors{
            text(row, "domain").toLower(),
            text(row, "nameSelectors"),
            text(row, "priceSelectors"),
            text(row, "imageSelectors"),
            optionalText(row, "skuSelectors"),
            optionalText(row, "brandSelectors"),
            optionalText(row, "descriptionSelectors"),
            scripts != row.end() && scripts->is_boolean() && scripts->get<bool>(),
            {},
        });
    }
    return SiteSelectorRegistry(std::move(rows));
}

const SiteSelectors* SiteSelectorRegistry::getSelectorsForUrl(const QUrl& url) const {
    if (!url.isValid())
        return nullptr;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return nullptr;
    // This pass covers the whole table before the country pass starts, so a row's own domain wins
    // over a country match in an earlier row.
    for (const SiteSelectors& row : rows_) {
        if (isOnDomain(host, row.domain))
            return &row;
    }
    for (const SiteSelectors& row : rows_) {
        if (isCountryShop(host, row.domain.section(QLatin1Char('.'), 0, 0)))
            return &row;
    }
    return nullptr;
}

bool SiteSelectorRegistry::requiresJavaScript(const QUrl& url) const {
    const SiteSelectors* row = getSelectorsForUrl(url);
    return row && row->requiresJavaScript;
}
