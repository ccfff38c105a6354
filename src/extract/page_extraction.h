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

// The product data of a downloaded page: a picture becomes an inline picture; a
// document is decoded, parsed, and read by the retail site's selectors,
// microdata, the generic selectors, JSON-LD and Open Graph, earlier methods
// winning, with what each method found kept beside the merged values. Nothing
// when no method finds anything or the body cannot be decoded. Throws
// ReadingTimedOut when the deadline passes meanwhile.
std::optional<ExtractedProduct>
extractFromPage(const PageResponse& page, const SiteSelectorRegistry& sites,
                const ReadingDeadline& deadline = ReadingDeadline::none());
// The same for a document parsed already.
std::optional<ExtractedProduct> extractFromParsedPage(const PageResponse& page,
                                                      const ParsedPage& parsed,
                                                      const SiteSelectorRegistry& sites,
                                                      const ReadingDeadline& deadline);

// Whether a text (trimmed) is a single web page address.
bool isUrl(const QString& text);
