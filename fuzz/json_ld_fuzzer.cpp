// Any text as the content of JSON-LD blocks: the reader must neither crash nor hang.

#include "extract/structured/json_ld.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The input once as a block of its own, and once cut into two blocks at a marker.
    QString page = QStringLiteral("<script type=\"application/ld+json\">") + text +
                   QStringLiteral("</script>");
    page.replace(QStringLiteral("@@"),
                 QStringLiteral("</script><script type='application/ld+json'>"));
    const auto product = extractJsonLd(page);
    if (product) {
        (void)product->numericPrice();
        (void)product->toString();
    }
    return 0;
}
