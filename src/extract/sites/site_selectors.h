#pragma once

#include "extract/html/css_selector.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

// Where one retail site keeps its product data. Each list holds CSS selectors
// separated by ", ", tried in order.
struct SiteSelectors {
    QString domain;
    QString nameSelectors;
    QString priceSelectors;
    QString imageSelectors;
    std::optional<QString> skuSelectors;
    std::optional<QString> brandSelectors;
    std::optional<QString> descriptionSelectors;
    // The site builds its product page by script, so a download may lack the data.
    bool requiresJavaScript = false;

    // The lists compiled once, in the same order.
    struct Compiled {
        SelectorList name, price, images, sku, brand, description;
    } compiled;
};

// The table of known retail sites, in its order, which decides the look-up.
class SiteSelectorRegistry {
public:
    explicit SiteSelectorRegistry(std::vector<SiteSelectors> rows);

    // The table shipped with the application (read once).
    static const SiteSelectorRegistry& builtIn();
    // Rows from a JSON list; throws std::runtime_error when the text is not such a list.
    static SiteSelectorRegistry fromJson(const QByteArray& json);

    // The first row whose domain is the host or has it as a subdomain ("www."), else
    // the first row of the same retailer for a shop of another country: the domain's
    // first label followed by a country's ending ("amazon.co.uk" takes the first
    // "amazon." row); nothing otherwise, also for a host that merely contains the name.
    const SiteSelectors* getSelectorsForUrl(const QUrl& url) const;
    bool requiresJavaScript(const QUrl& url) const;

    const std::vector<SiteSelectors>& rows() const { return rows_; }

private:
    std::vector<SiteSelectors> rows_;
};

// The selectors of a list text, split at every ", " and trimmed.
QStringList splitSelectorList(const QString& list);
