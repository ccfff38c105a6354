/*
 * Tests the text rules for pictures and prices by calling them directly on strings, without a
 * page. The picture part covers which addresses count as pictures, how a srcset is split, how a
 * size is read from an address and which of several sizes is kept. The price part covers
 * recognising, cleaning and finding a price. The tables pin exact output, so a loosened pattern
 * shows up as a changed row.
 */
#include "extract/rules/pictures.h"
#include "extract/rules/price_rules.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureRules, PictureTest) {
    // The prefix has 22 characters, which makes 2002 in all, and the short inline GIF below is
    // refused. The text/html row is even longer, at 2015, so length does not make up for the wrong
    // type.
    const QString longInline =
        QStringLiteral("data:image/png;base64,") + QString(1980, QLatin1Char('A'));
    const std::pair<QString, bool> cases[] = {
        {QString(), false},
        {QStringLiteral("data:image/gif;base64,R0lGOD"), false},
        {longInline, true},
        {QStringLiteral("data:text/html;") + QString(2000, QLatin1Char('A')), false},
        {QStringLiteral("a.j"), false},
        {QStringLiteral("https://shop/p/1"), true},
        {QStringLiteral("/media/1"), true},
        {QStringLiteral("images/a.PNG"), true},
        {QStringLiteral("images/a.avif"), true},
        {QStringLiteral("images/a"), false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(isValidImageUrl(text), valid) << text.left(40).toStdString();
}

TEST(PictureRules, Srcset) {
    // The empty piece between the two commas is dropped, and so are short.jpg and both halves of
    // the data address. Being relative is not what rules out short.jpg, since h_300/a.jpg is kept
    // further down.
    EXPECT_EQ(parseSrcset(QStringLiteral(
                  " https://s/a-400.jpg 400w, https://s/a-800.jpg 800w,, short.jpg 1x, "
                  "data:image/png;base64,AAAA 2x")),
              (QStringList{QStringLiteral("https://s/a-400.jpg"),
                           QStringLiteral("https://s/a-800.jpg")}));
    // A comma inside an address splits it like any other.
    EXPECT_EQ(parseSrcset(QStringLiteral("https://cdn/x/w_400,h_300/a.jpg 1x")),
              (QStringList{QStringLiteral("https://cdn/x/w_400"), QStringLiteral("h_300/a.jpg")}));
}

TEST(PictureRules, DeduplicationKeepsTheLargestOrTheOneWithoutASize) {
    // The query does not separate pictures: "name.jpg?v=2" belongs with the sized names and wins
    // as the one without a size. A kept picture takes the place of its group's first member, so
    // a.jpg stays ahead of b.jpg although its larger form came last. On a tie, as with the two of
    // 10 by 10, the earlier address stays.
    const std::pair<QStringList, QStringList> cases[] = {
        {{QStringLiteral("name-300x300.jpg"), QStringLiteral("name-1200x800.jpg"),
          QStringLiteral("name.jpg?v=2")},
         {QStringLiteral("name.jpg?v=2")}},
        {{QStringLiteral("name-300x300.jpg"), QStringLiteral("name-1200x800.jpg")},
         {QStringLiteral("name-1200x800.jpg")}},
        {{QStringLiteral("a.jpg?w=100"), QStringLiteral("b.jpg"), QStringLiteral("a.jpg?w=800")},
         {QStringLiteral("a.jpg?w=800"), QStringLiteral("b.jpg")}},
        {{QStringLiteral("a.jpg?w=10&h=10"), QStringLiteral("a.jpg?w=10&h=10&x")},
         {QStringLiteral("a.jpg?w=10&h=10")}},
        {{}, {}},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(deduplicateImages(input), expected) << input.join(QLatin1Char(' ')).toStdString();
}

TEST(PictureRules, SizeFromAddress) {
    // The size is an area: 300x200 gives 60000. A width alone is squared, so w=800 gives 640000,
    // while width=800 with height=10 gives 8000. No size gives 0, and a number too long for 64
    // bits ends at the maximum instead of wrapping round to a small value.
    const std::pair<const char*, std::uint64_t> cases[] = {
        {"https://s/a-300x200.jpg", 60000},
        {"https://s/a-300x200.jpg?x=1", 60000},
        {"https://s/a.jpg?w=800", 640000},
        {"https://s/a.jpg?width=800&height=10", 8000},
        {"https://s/a.jpg?x=1&w=5&h=4", 20},
        {"https://s/a.jpg", 0},
        {"https://s/a-99999999999999999999999x2.jpg", std::numeric_limits<std::uint64_t>::max()},
    };
    for (const auto& [url, size] : cases)
        EXPECT_EQ(extractSizeFromUrl(QString::fromUtf8(url)), size) << url;
}

TEST(PriceRules, LooksLikePriceAndCleaning) {
    // A currency sign is enough with a whole number. Without one, two decimals are needed, which
    // is why "12,9" and "1299" fail.
    EXPECT_TRUE(looksLikePrice(QStringLiteral("£5")));
    EXPECT_TRUE(looksLikePrice(QStringLiteral("12,99")));
    EXPECT_FALSE(looksLikePrice(QStringLiteral("12,9")));
    EXPECT_FALSE(looksLikePrice(QStringLiteral("1299")));

    // Cleaning takes away markup, labels, currencies and trailing words but does not convert
    // separators, so "1.299,00" keeps its point and comma. The colon goes with "Price:" but stays
    // after "Prix :", where a space precedes it. Runs of white space, line breaks included, shrink
    // to one space.
    const std::pair<const char*, const char*> cases[] = {
        {"<span>€</span> 1.299,00", "1.299,00"},
        {"Prix : 12,50 € TTC", ": 12,50"},
        {"Price: $19.99", "19.99"},
        {"À partir de 9,90\u00A0€", "9,90"},
        {"Ab 49,00 EUR inkl. MwSt", "49,00"},
        {"CHF 120.–", "120.–"},
        {"  12 \n 000  ₹ ", "12 000"},
    };
    for (const auto& [text, clean] : cases)
        EXPECT_EQ(cleanPrice(QString::fromUtf8(text)), QString::fromUtf8(clean)) << text;
}

TEST(PriceRules, PricePatternNeedsASignOrACode) {
    // A code is accepted in lower case, but "19 EUR" has no decimals and does not match. A
    // non-breaking space may stand between the digits and the sign and is part of the match.
    const std::pair<const char*, const char*> cases[] = {
        {"now only 1 299,00\u00A0€!", "1 299,00\u00A0€"},
        {"from $ 12.50 each", "$ 12.50"},
        {"19.99 eur", "19.99 eur"},
        {"19 EUR", ""},
        {"19.99", ""},
    };
    for (const auto& [text, found] : cases) {
        const auto match = pricePattern().match(QString::fromUtf8(text));
        // No match gives a null QString, which compares equal to the empty text in the table.
        EXPECT_EQ(match.hasMatch() ? match.captured(0) : QString(), QString::fromUtf8(found))
            << text;
    }
}

} // namespace
