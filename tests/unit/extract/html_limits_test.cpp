/*
 * Feeds oversized, deeply nested or slow-to-read pages to the HTML parser and to the whole
 * extraction. Past the limits on depth, bytes and elements a page still yields a product from the
 * part that was read, whereas a passed deadline throws. The test pages put the name in the head
 * and the price after the bulky middle, so a missing price shows that reading stopped in between.
 */
#include "extract/html/css_selector.h"
#include "extract/html/html_document.h"
#include "extract/page_extraction.h"
#include "extract/sites/site_selectors.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The elements at a depth (the root element is at depth 1).
CssSelector atDepth(int depth) {
    // A depth of 3 gives "html > * > *", which matches only if the tree has at least three levels.
    QString text = QStringLiteral("html");
    for (int level = 1; level < depth; ++level)
        text += QStringLiteral(" > *");
    return CssSelector(text);
}

QByteArray repeated(const QByteArray& part, int times) {
    QByteArray text;
    // Space for the full size is reserved at once, since these texts run to megabytes.
    text.reserve(part.size() * times);
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

// A product page whose name comes before `middle` and whose price comes after it.
QByteArray productPage(const QByteArray& middle) {
    return R"(<html><head><meta property="og:title" content="Oak Chair"></head><body>)"
           R"(<div id="product">)" +
           middle + R"(<p class="price">19,90 €</p></div></body></html>)";
}

// Without a deadline argument the reading time is unlimited, so only the size limits can cut a
// page short.
std::optional<ExtractedProduct> extract(const QByteArray& body,
                                        const ReadingDeadline& deadline = ReadingDeadline::none()) {
    return extractFromPage(
        {QStringLiteral("https://shop.test/p/1"), QStringLiteral("text/html; charset=utf-8"), body},
        SiteSelectorRegistry::builtIn(), deadline);
}

TEST(HtmlLimits, HostileNestingStopsAtTheDepthLimitAndKeepsTheDataAroundIt) {
    QByteArray reopened; // each block reopens the formatting elements the last ones left open
    // An HTML parser keeps at most three identical formatting elements open, so each one gets its
    // own id to make them all count.
    for (int i = 0; i < 5'000; ++i)
        reopened += "<p><b id=" + QByteArray::number(i) + ">x</p>";
    const struct {
        const char* what;
        QByteArray middle;
        bool reachesTheLimit;
    } cases[] = {
        {"nested elements", repeated("<div>", 40'000) + "deepest" + repeated("</div>", 40'000),
         true},
        {"formatting elements never closed", repeated("<b><i><u>text ", 5'000), true},
        {"formatting elements reopened in each block", reopened, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray page = productPage(c.middle);
        const HtmlDocument document(page);
        // The two depth checks belong together: elements may sit exactly at maxDepth, but none one
        // level below it.
        EXPECT_EQ(document.querySelector(atDepth(HtmlDocument::maxDepth)).has_value(),
                  c.reachesTheLimit);
        EXPECT_FALSE(document.querySelector(atDepth(HtmlDocument::maxDepth + 1)));
        // End tags of elements closed early close nothing around them.
        EXPECT_TRUE(document.querySelector(CssSelector(QStringLiteral("#product .price"))));

        const auto product = extract(page);
        ASSERT_TRUE(product);
        EXPECT_EQ(product->name, QStringLiteral("Oak Chair"));
        EXPECT_EQ(product->price, QStringLiteral("19,90"));
    }
}

TEST(HtmlLimits, TextBeyondTheSizeLimitIsNotRead) {
    // One filler is 1007 bytes. Dividing the limit by that rounds down, so one more copy puts the
    // fillers alone past the limit, and the late heading lies wholly beyond it.
    const QByteArray filler = "<p>" + QByteArray(1000, 'x') + "</p>";
    const QByteArray page =
        productPage(repeated(filler, int(HtmlDocument::maxBytes / filler.size()) + 1) +
                    R"(<h1 id="late">Late name</h1>)");
    // Checks the premise: a page within the limit would prove nothing here.
    ASSERT_GT(page.size(), HtmlDocument::maxBytes);

    const HtmlDocument document(page);
    EXPECT_TRUE(document.querySelector(CssSelector(QStringLiteral("meta"))));
    EXPECT_FALSE(document.querySelector(CssSelector(QStringLiteral("#late"))));
    const auto product = extract(page);
    ASSERT_TRUE(product);
    EXPECT_EQ(product->name, QStringLiteral("Oak Chair"));
    // The price follows the filler, so it is lost with the rest of the cut text.
    EXPECT_FALSE(product->price);
}

// Formatting elements left open are rebuilt in every block that follows: 2 MB of them
// would make millions of elements. The tree stops at its budget, as if the page had
// ended there, whatever made the elements.
TEST(HtmlLimits, TheTreeStopsAtItsElementBudget) {
    // Sixteen different classes keep the parser from treating these elements as identical and
    // dropping some. Each 8-byte block then makes 17 elements, and 262,144 blocks would make about
    // 4.4 million.
    QByteArray formatting;
    for (int i = 0; i < 16; ++i)
        formatting += "<b class=f" + QByteArray::number(i) + ">";
    const struct {
        const char* what;
        QByteArray middle;
    } cases[] = {
        {"formatting elements rebuilt in each block",
         "<p>" + formatting + "t</p>" + repeated("<p>t</p>", 2 * 1024 * 1024 / 8)},
        {"plain elements", repeated("<i></i>", HtmlDocument::maxElements)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray page = productPage(c.middle + R"(<h1 id="late">Late name</h1>)");
        const HtmlDocument document(page);
        EXPECT_LE(document.elementCount(), HtmlDocument::maxElements);
        // The lower bound shows that the tree was cut near its budget and not far earlier for
        // another reason.
        EXPECT_GT(document.elementCount(), HtmlDocument::maxElements / 2);
        EXPECT_FALSE(document.querySelector(CssSelector(QStringLiteral("#late"))));
        EXPECT_FALSE(document.querySelector(CssSelector(QStringLiteral(".price"))));
        const auto product = extract(page);
        ASSERT_TRUE(product);
        EXPECT_EQ(product->name, QStringLiteral("Oak Chair"));
    }
}

TEST(HtmlLimits, ReadingStopsOncePastItsDeadline) {
    const QByteArray page = productPage(repeated("<p>text</p>", 100'000));
    // A deadline of zero seconds has passed before reading starts. Both the parser and the
    // extraction throw, so a caller gets no partial product.
    EXPECT_THROW(HtmlDocument(page, ReadingDeadline::after(0s)), ReadingTimedOut);
    EXPECT_THROW(extract(page, ReadingDeadline::after(0s)), ReadingTimedOut);

    // The next page on the same thread is read whole.
    const auto product = extract(page, ReadingDeadline::after(1h));
    ASSERT_TRUE(product);
    EXPECT_EQ(product->price, QStringLiteral("19,90"));
}

} // namespace
