/*
 * Condenses a page's HTML into the few parts a language model is shown. Most readers search the
 * decoded text with regular expressions, while the visible text comes from the parsed document.
 * readPageContent() runs them one after another and fills a PageContent; the picture reader takes
 * the Open Graph tags found before it, so that order has to stay. The readers share no changing
 * state: their static expressions are built once and then only read.
 */
#include "page_content.h"

#include "core/errors/failure.h"
#include "extract/html/html_document.h"
#include "extract/structured/json_ld.h"
#include "extract/text/charset_decoder.h"
#include "extract/text/text_rules.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace page_readers {

namespace {

constexpr qsizetype maxPictures = 10;

QRegularExpression pattern(const char* text) {
    return QRegularExpression(QString::fromLatin1(text), QRegularExpression::CaseInsensitiveOption);
}

// An insertion-ordered set of at most ten addresses.
class PictureSet {
public:
    bool full() const { return list_.size() >= maxPictures; }
    // Repeats and addresses past the tenth are dropped silently. The list keeps the order of first
    // adding, so whoever adds earlier has priority.
    void add(const QString& url) {
        if (!full() && !seen_.contains(url)) {
            seen_.insert(url);
            list_.append(url);
        }
    }
    QStringList list() const { return list_; }

private:
    QStringList list_;
    QSet<QString> seen_;
};

// The expression must hold the address in its first group. Matching stops as soon as the set is
// full, which spares the rest of a long page.
void addMatches(const QRegularExpression& expression, const QString& html, PictureSet& pictures) {
    for (auto it = expression.globalMatch(html); it.hasNext() && !pictures.full();)
        pictures.add(it.next().captured(1));
}

} // namespace

// Searches depth first, in document order. An object that is no product is entered only through an
// "@graph" array; its other members are not looked at.
std::optional<Json> findProductInJsonLd(const Json& value) {
    if (value.is_object()) {
        if (value.contains("@type")) {
            const Json& type = value["@type"];
            // "@type" may also be a list: ["Product", "Thing"] is turned into its JSON text, in
            // which "product" is then found. Being a substring test, it accepts "ProductGroup"
            // too.
            const std::string text = type.is_string() ? type.get<std::string>() : type.dump();
            if (QString::fromStdString(text).toLower().contains(QLatin1String("product")))
                return value;
        }
        if (value.contains("@graph") && value["@graph"].is_array())
            return findProductInJsonLd(value["@graph"]);
        return std::nullopt;
    }
    if (value.is_array()) {
        for (const Json& element : value) {
            if (auto found = findProductInJsonLd(element))
                return found;
        }
    }
    return std::nullopt;
}

std::optional<Json> extractJsonLdForAI(const QString& html) {
    // The position is kept across calls, so each round goes on after the value read before; blocks
    // without a product are skipped until one has it.
    qsizetype from = 0;
    while (const auto value = nextJsonLdValue(html, from)) {
        if (auto product = findProductInJsonLd(*value))
            return product;
    }
    return std::nullopt;
}

std::optional<TextMap> extractOgTagsForAI(const QString& html) {
    // HTML allows attributes in either order, hence two expressions. Their groups differ: here
    // they are prefix, rest of the name and content; in the second one, content, prefix and rest
    // of the name.
    static const QRegularExpression nameFirst = pattern(
        R"(<meta\s+[^>]*(?:property|name)=["'](og:|product:)([^"']+)["'][^>]*content=["'](.*?)["'][^>]*/?>)");
    static const QRegularExpression contentFirst = pattern(
        R"(<meta\s+[^>]*content=["'](.*?)["'][^>]*(?:property|name)=["'](og:|product:)([^"']+)["'][^>]*/?>)");
    TextMap tags;
    for (const auto& match : nameFirst.globalMatch(html)) {
        if (!match.captured(2).isEmpty() && !match.captured(3).isEmpty())
            tags.set(match.captured(1) + match.captured(2), match.captured(3));
    }
    for (const auto& match : contentFirst.globalMatch(html)) {
        const QString key = match.captured(2) + match.captured(3);
        // A key already found is kept, so a tag with its name first wins over one with its content
        // first.
        if (!match.captured(3).isEmpty() && !match.captured(1).isEmpty() && !tags.find(key))
            tags.set(key, match.captured(1));
    }
    return tags.isEmpty() ? std::nullopt : std::optional(tags);
}

QStringList extractImageUrlsForAI(const QString& html, const QString& url,
                                  const std::optional<TextMap>& ogTags) {
    // The sources are tried from the most to the least telling: the "og:image" tag, elements
    // marked as the item's image in either attribute order, then ordinary pictures. As the set
    // closes at ten, changing this order changes which addresses survive.
    static const QRegularExpression propertyFirst = pattern(
        R"(<(?:img|link|meta)[^>]*itemprop=["']image["'][^>]*(?:src|href|content)=["'](https?://[^"']+)["'])");
    static const QRegularExpression addressFirst = pattern(
        R"(<(?:img|link|meta)[^>]*(?:src|href|content)=["'](https?://[^"']+)["'][^>]*itemprop=["']image["'])");
    static const QRegularExpression anyPicture = pattern(R"(<img[^>]*src=["']([^"']+)["'])");
    PictureSet pictures;
    if (ogTags) {
        if (const QString* image = ogTags->find(QStringLiteral("og:image"));
            image && !image->isEmpty())
            pictures.add(*image);
    }
    addMatches(propertyFirst, html, pictures);
    addMatches(addressFirst, html, pictures);
    if (!pictures.full()) {
        const QUrl page(url);
        for (auto it = anyPicture.globalMatch(html); it.hasNext() && !pictures.full();) {
            QString source = it.next().captured(1);
            // Inline "data:" pictures carry their bytes in the address itself and have no place in
            // a list of addresses.
            if (isTrackingPixel(source) || source.startsWith(QLatin1String("data:")))
                continue;
            // On a page at "/shop/item", the source "a.jpg" becomes "/shop/a.jpg" on the page's
            // own host.
            if (!source.startsWith(QLatin1String("http")))
                source = page.resolved(QUrl(source)).toString();
            pictures.add(source);
        }
    }
    return pictures.list();
}

std::optional<QString> extractMetaDescription(const QString& html) {
    static const QRegularExpression nameFirst =
        pattern(R"(<meta\s+[^>]*name=["']description["'][^>]*content=["'](.*?)["'][^>]*/?>)");
    static const QRegularExpression contentFirst =
        pattern(R"(<meta\s+[^>]*content=["'](.*?)["'][^>]*name=["']description["'][^>]*/?>)");
    // An empty description does not end the search; the other attribute order still gets its turn.
    for (const QRegularExpression* expression : {&nameFirst, &contentFirst}) {
        const auto match = expression->match(html);
        if (match.hasMatch()) {
            const QString text = match.captured(1).trimmed();
            if (!text.isEmpty())
                return text;
        }
    }
    return std::nullopt;
}

bool isTrackingPixel(const QString& url) {
    const QString lower = url.toLower();
    // The words may stand anywhere in the address, in the host or path as well as the file name,
    // and in either case.
    for (const char* word : {"pixel", "tracking", "beacon", "1x1", "spacer"}) {
        if (lower.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

QString visibleBodyText(const QByteArray& utf8Html, const ReadingDeadline& deadline) {
    // Parses the bytes on its own; a caller that already holds a ParsedPage uses readPageContent()
    // and avoids a second parse.
    const HtmlDocument document(utf8Html, deadline);
    const auto body = document.body();
    return body ? collapseWhitespace(body->visibleText()) : QString();
}

PageContent readPageContent(const PageResponse& page, const QString& url,
                            const ReadingDeadline& deadline) {
    auto decoded = decodePage(page.body, page.contentType);
    if (!decoded)
        throw Failure(
            UserText{QStringLiteral("page_not_decoded"), {{QStringLiteral("address"), url}}});
    // The temporary page lives until the call returns, which is enough because the result keeps
    // its own values.
    return readPageContent(ParsedPage(std::move(*decoded), deadline), url, deadline);
}

PageContent readPageContent(const ParsedPage& page, const QString& url,
                            const ReadingDeadline& deadline) {
    const QString& text = page.decoded.text;
    PageContent content;
    content.jsonLd = extractJsonLdForAI(text);
    // The text readers take no deadline, so time is checked between them; a reader that has begun
    // runs to its end.
    deadline.check();
    content.ogTags = extractOgTagsForAI(text);
    deadline.check();
    content.imageUrls = extractImageUrlsForAI(text, url, content.ogTags);
    deadline.check();
    content.metaDescription = extractMetaDescription(text);
    deadline.check();
    const auto body = page.document.body();
    content.textContent = body ? collapseWhitespace(body->visibleText()) : QString();
    return content;
}

} // namespace page_readers
