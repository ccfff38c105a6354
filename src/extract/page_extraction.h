#pragma once

#include "extracted_product.h"
#include "html/html_document.h"
#include "reading_deadline.h"
#include "text/charset_decoder.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

class SiteSelectorRegistry;

// A page as the server answered it (status 200).
struct PageResponse {
    QString url; // the address that was asked for
    QString contentType;
    QByteArray body;
};

// A downloaded document decoded and parsed once, for every reader of the page: the
// rules below and the models' reader. Throws ReadingTimedOut when the deadline passes
// while it is parsed.
struct ParsedPage {
    ParsedPage(DecodedPage decodedPage, const ReadingDeadline& deadline)
        : decoded(std::move(decodedPage))
        , document(decoded.utf8, deadline) {}

    DecodedPage decoded;
    HtmlDocument document;
};

// What a downloaded page gave, and whether it is a page that its scripts build
// (next to no text, an application's root element, a notice for browsers without
// scripts) and that gave neither a name nor a price.
struct PageReading {
    std::optional<ExtractedProduct> product;
    bool builtByScript = false;
};

// The product data of a downloaded page: a picture becomes an inline picture; a
// document is decoded, parsed, and read by the retail site's selectors,
// microdata, the generic selectors, JSON-LD, Open Graph and the identifiers the
// page states in its text, earlier methods winning, except that for the price,
// currency, SKU and brand the structured data outranks the generic selectors. The
// currency is an ISO 4217 code: the structured data's, else the one the price's sign
// names in the page's country. What each method found is kept beside the merged
// values. Nothing when no method finds anything or the body cannot be decoded.
// Throws ReadingTimedOut when the deadline passes meanwhile.
PageReading readPage(const PageResponse& page, const SiteSelectorRegistry& sites,
                     const ReadingDeadline& deadline = ReadingDeadline::none());
// The same for a document parsed already.
PageReading readParsedPage(const PageResponse& page, const ParsedPage& parsed,
                           const SiteSelectorRegistry& sites, const ReadingDeadline& deadline);

// The product of readPage.
std::optional<ExtractedProduct>
extractFromPage(const PageResponse& page, const SiteSelectorRegistry& sites,
                const ReadingDeadline& deadline = ReadingDeadline::none());

// Whether a text (trimmed) is a single web page address.
bool isUrl(const QString& text);
