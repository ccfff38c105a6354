// Any bytes as a downloaded page: the whole rule pipeline must neither crash nor hang.
// The first byte picks the address and content type, so that retail-site rows,
// declared charsets and pictures are reached too.

#include "extract/page_extraction.h"
#include "extract/sites/site_selectors.h"

#include <array>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::pair<const char*, const char*>, 6> pages{{
        {"https://shop.test/p/1", "text/html"},
        {"https://www.amazon.com/dp/B01", "text/html; charset=utf-8"},
        {"https://www.ikea.com/gb/en/p/x/", "text/html; charset=windows-1252"},
        {"https://www.zara.com/es/p.html", "text/html; charset=shift_jis"},
        {"https://shop.test/i.png", "image/png"},
        {"https://shop.test/api", "application/json"},
    }};
    if (size == 0)
        return 0;
    const auto& [url, contentType] = pages[data[0] % pages.size()];
    const PageResponse page{
        QString::fromLatin1(url), QString::fromLatin1(contentType),
        QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1))};
    const auto product = extractFromPage(page, SiteSelectorRegistry::builtIn());
    if (product) {
        (void)product->numericPrice();
        (void)product->cleanPrice();
    }
    return 0;
}
