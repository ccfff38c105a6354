/*
 * Decides which texts count as picture addresses and reduces a list of them to one address per
 * picture. Deduplication groups the addresses by a key without query and size suffix, then
 * compares the pixel counts read from the addresses to choose one per group. Digit runs in an
 * address can have any length, so the arithmetic stops at the largest 64-bit value instead of
 * wrapping.
 */
#include "pictures.h"

#include "extract/text/text_rules.h"

#include <QHash>

#include <array>
#include <limits>

namespace {

// Expects ASCII digits only, which the [0-9]+ captures of the callers guarantee.
std::uint64_t saturatingNumber(QStringView digits) {
    std::uint64_t value = 0;
    for (QChar digit : digits) {
        const auto d = static_cast<std::uint64_t>(digit.unicode() - u'0');
        // Tested before multiplying, because unsigned overflow would wrap and make a huge size
        // look small.
        if (value > (std::numeric_limits<std::uint64_t>::max() - d) / 10)
            return std::numeric_limits<std::uint64_t>::max();
        value = value * 10 + d;
    }
    return value;
}

std::uint64_t saturatingProduct(std::uint64_t a, std::uint64_t b) {
    // Zero is ruled out first, since it would be the divisor.
    if (a != 0 && b > std::numeric_limits<std::uint64_t>::max() / a)
        return std::numeric_limits<std::uint64_t>::max();
    return a * b;
}

QString groupKey(const QString& url) {
    static const QRegularExpression sizeSuffix(QStringLiteral("-[0-9]+x[0-9]+(\\.[a-zA-Z]+)$"));
    // The query goes first because sizeSuffix is anchored to the end: a/shoe-800x600.jpg?v=2
    // becomes a/shoe-800x600.jpg, then a/shoe.jpg.
    const qsizetype query = url.indexOf(QLatin1Char('?'));
    QString key = query < 0 ? url : url.left(query);
    const auto match = sizeSuffix.match(key);
    if (match.hasMatch())
        key.replace(match.capturedStart(), match.capturedLength(), match.captured(1));
    return key;
}

} // namespace

bool isValidImageUrl(const QString& text) {
    if (text.isEmpty())
        return false;
    // Inline data is settled here by its length, so a short one never reaches the tests below.
    if (text.startsWith(QLatin1String("data:")))
        return text.startsWith(QLatin1String("data:image/")) && text.size() >= 2000;
    if (text.size() < 4)
        return false;
    if (text.startsWith(QLatin1String("http")) || text.startsWith(QLatin1Char('/')))
        return true;
    static const std::array<QLatin1String, 7> extensions{
        QLatin1String(".jpg"),  QLatin1String(".jpeg"), QLatin1String(".png"),
        QLatin1String(".webp"), QLatin1String(".gif"),  QLatin1String(".avif"),
        QLatin1String(".svg")};
    const QString lower = text.toLower();
    for (const auto& extension : extensions) {
        if (lower.endsWith(extension))
            return true;
    }
    return false;
}

QStringList parseSrcset(const QString& text) {
    static const QRegularExpression firstRun = ruleRegex(QStringLiteral("^\\s*(\\S+)"));
    QStringList urls;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const auto match = firstRun.match(trimmed(part));
        if (!match.hasMatch())
            continue;
        const QString url = match.captured(1);
        // Only the part before the descriptor is left here ("b-800.jpg 800w" gives "b-800.jpg");
        // addresses of ten characters or fewer are dropped.
        if (url.size() > 10 && !url.startsWith(QLatin1String("data:")))
            urls.append(url);
    }
    return urls;
}

QStringList deduplicateImages(const QStringList& urls) {
    if (urls.isEmpty())
        return urls;
    // QHash has no stable order, so the keys are also listed in order of first appearance, which
    // becomes the order of the result.
    QStringList keys;
    QHash<QString, QStringList> groups;
    for (const QString& url : urls) {
        const QString key = groupKey(url);
        auto found = groups.find(key);
        if (found == groups.end()) {
            keys.append(key);
            groups.insert(key, {url});
        } else {
            found->append(url);
        }
    }
    QStringList result;
    result.reserve(keys.size());
    for (const QString& key : keys) {
        const QStringList& group = groups[key];
        QString chosen = group.first();
        std::uint64_t largest = 0;
        for (const QString& url : group) {
            const std::uint64_t size = extractSizeFromUrl(url);
            // In a group of several, the first address without a size wins at once, even over a
            // larger one seen before: shoe-300x300.jpg and shoe.jpg give shoe.jpg.
            if (size == 0 && group.size() > 1) {
                chosen = url;
                break;
            }
            // The strict comparison keeps the earlier address when two sizes are equal.
            if (size > largest) {
                largest = size;
                chosen = url;
            }
        }
        result.append(chosen);
    }
    return result;
}

std::uint64_t extractSizeFromUrl(const QString& url) {
    static const QRegularExpression suffix(QStringLiteral("-([0-9]+)x([0-9]+)\\.[a-zA-Z]+($|\\?)"));
    static const QRegularExpression width(QStringLiteral("[?&](?:width|w)=([0-9]+)"));
    static const QRegularExpression height(QStringLiteral("[?&](?:height|h)=([0-9]+)"));
    // A suffix takes precedence over query parameters: -800x600.jpg gives 480000.
    if (const auto match = suffix.match(url); match.hasMatch())
        return saturatingProduct(saturatingNumber(match.capturedView(1)),
                                 saturatingNumber(match.capturedView(2)));
    const auto w = width.match(url);
    if (!w.hasMatch())
        return 0;
    const std::uint64_t wide = saturatingNumber(w.capturedView(1));
    const auto h = height.match(url);
    // A width without a height counts as a square, so ?w=800 gives 640000, while a height alone
    // has already returned 0.
    return saturatingProduct(wide, h.hasMatch() ? saturatingNumber(h.capturedView(1)) : wide);
}
