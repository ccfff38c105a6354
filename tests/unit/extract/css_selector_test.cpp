/*
 * Checks the selector engine and the HTML parser it works on. Most cases run against one fixed
 * page whose elements carry ids, so a query's result can be written as a short list of ids.
 * Further tests cover queries below an element, selectors that must be refused, and the repair of
 * broken or binary input.
 */
#include "extract/html/css_selector.h"
#include "extract/html/html_document.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// Every element carries an id; a query answers the ids of its matches in order.
const char* const page = R"(<html><body id="body">
  <div id="d1" class="product main" data-kind="Shoe">
    <h1 id="h1" class="product-title">Trail shoe</h1>
    <ul id="ul" class="breadcrumb">
      <li id="li1"><a id="a1" href="/">Home</a></li>
      <li id="li2"><a id="a2" href="/shoes/">Shoes</a></li>
      <li id="li3"><a id="a3" href="/shoes/trail.PNG">Trail</a></li>
    </ul>
    <p id="p1">one</p><span id="s1"></span><p id="p2">two</p><span id="s2"></span>
  </div>
  <div id="d2" class="product-description" lang="en-GB"><p id="p3">x</p><div id="d3"><p id="p4">y</p></div></div>
</body></html>)";

// Joins the ids with single spaces in the order the query returns them, so a wrong order or a
// repeated element shows up as a different string.
std::string ids(const HtmlDocument& document, const char* selector) {
    std::string result;
    for (const HtmlElement& element :
         document.querySelectorAll(CssSelector(QString::fromUtf8(selector)))) {
        if (!result.empty())
            result += ' ';
        result += element.attribute("id").value_or(QStringLiteral("?")).toStdString();
    }
    return result;
}

TEST(CssSelector, MatchesInDocumentOrderWithoutRepeats) {
    const HtmlDocument document{QByteArrayView(page)};
    // p4 lies in both d2 and d3, yet "div p" lists it once, and "p, h1, p" comes out in page
    // order, not selector order. Attribute values are case-sensitive unless the selector ends in
    // i, and an empty substring matches nothing. In "-n+2", n = 0 gives 2 and n = 1 gives 1, hence
    // the first two items.
    const std::pair<const char*, const char*> cases[] = {
        {"h1", "h1"},
        {"H1", "h1"},
        {"*[data-kind]", "d1"},
        {"#p2", "p2"},
        {".product", "d1"},
        {".product.main", "d1"},
        {".product.other", ""},
        {"[class*=\"product\"]", "d1 h1 d2"},
        {"[class^=\"product-\"]", "h1 d2"},
        {"[class$=\"title\"]", "h1"},
        {"[class~=\"main\"]", "d1"},
        {"[lang|=\"en\"]", "d2"},
        {"[data-kind=\"Shoe\"]", "d1"},
        {"[data-kind=\"shoe\"]", ""},
        {"[data-kind=\"shoe\" i]", "d1"},
        {"a[href*=\".png\"]", ""},
        {"a[href*=\".PNG\"]", "a3"},
        {"[href*=\"\"]", ""},
        {"div p", "p1 p2 p3 p4"},
        {"div > p", "p1 p2 p3 p4"},
        {"body > div > p", "p1 p2 p3"},
        {"#d2 > p", "p3"},
        {".breadcrumb li:last-child a", "a3"},
        {".breadcrumb li:nth-last-child(2) a", "a2"},
        {".breadcrumb li:first-child a", "a1"},
        {"li:nth-child(2n+1)", "li1 li3"},
        {"li:nth-child(odd)", "li1 li3"},
        {"li:nth-child(even)", "li2"},
        {"li:nth-child(-n+2)", "li1 li2"},
        {"p:first-of-type", "p1 p3 p4"},
        {"p:last-of-type", "p2 p3 p4"},
        {"span:last-child", "s2"},
        {"p, h1, p", "h1 p1 p2 p3 p4"},
        {"#p4, #d1", "d1 p4"},
        {"[class*=\"description\"] p:first-of-type", "p3 p4"},
    };
    for (const auto& [selector, expected] : cases)
        EXPECT_EQ(ids(document, selector), expected) << selector;
}

// d2 is a div itself but is missing from its own results, while "body p" does match, since body
// above the scope still counts as an ancestor.
TEST(CssSelector, ScopedQueriesSeeAncestorsButNeverTheScope) {
    const HtmlDocument document{QByteArrayView(page)};
    const auto scope = document.querySelector(CssSelector(QStringLiteral("#d2")));
    ASSERT_TRUE(scope);
    // Puts a space after each id, the last one included, which is why the expected strings end in
    // one.
    auto inside = [&](const char* selector) {
        std::string result;
        for (const HtmlElement& element :
             scope->querySelectorAll(CssSelector(QString::fromUtf8(selector))))
            result += element.attribute("id")->toStdString() + ' ';
        return result;
    };
    EXPECT_EQ(inside("div"), "d3 ");
    EXPECT_EQ(inside("body p"), "p3 p4 ");
    EXPECT_EQ(inside("#d2"), "");
    EXPECT_EQ(scope->querySelector(CssSelector(QStringLiteral("p")))->attribute("id"),
              QStringLiteral("p3"));
}

// Some of these, such as a:hover or "a + b", are valid CSS but not supported here. The constructor
// throws for them, and tryParse reports the same failure as an empty result.
TEST(CssSelector, RejectsSelectorsOutsideTheGrammar) {
    for (const char* bad :
         {"", "div[", "[a=\"x]", "a:hover", "p::before", ":not(a)", "a + b", "a ~ b", "div >",
          ", a", "a,", "li:nth-child(x)", "li:nth-child(2", ".", "#", "[=x]", "a)"}) {
        EXPECT_THROW(CssSelector(QString::fromUtf8(bad)), SelectorError) << bad;
        EXPECT_FALSE(CssSelector::tryParse(QString::fromUtf8(bad))) << bad;
    }
    // A selector that fails to compile leaves an empty slot, so the others keep their positions.
    const SelectorList list = compileSelectors({"h1", "div[", "p"});
    EXPECT_TRUE(list[0] && list[2]);
    EXPECT_FALSE(list[1]);
}

TEST(HtmlDocument, RepairsMalformedHtmlAsBrowsersDo) {
    // The doctype matters: in standards mode a table closes an open paragraph, so b ends after
    // "three". Without it the table would stay inside b and "cell" would join its text.
    const HtmlDocument document{
        QByteArrayView("<!DOCTYPE html><title>T</title><p id=a>one<p id=b>two &amp; "
                       "<b>three</b><table><td id=c>cell</table>"
                       "<!-- hidden --><div id=d>x&nbsp;&euro;</div>")};
    EXPECT_EQ(document.querySelectorAll(CssSelector(QStringLiteral("body > p"))).size(), 2u);
    // The source has neither tbody nor tr; the parser adds both.
    EXPECT_TRUE(document.querySelector(CssSelector(QStringLiteral("table > tbody > tr > td#c"))));
    const auto b = document.querySelector(CssSelector(QStringLiteral("#b")));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->textContent(), QStringLiteral("two & three"));
    const auto d = document.querySelector(CssSelector(QStringLiteral("#d")));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->textContent(), QStringLiteral("x\u00A0€"));
    EXPECT_EQ(document.body()->querySelector(CssSelector(QStringLiteral("p")))->attribute("id"),
              QStringLiteral("a"));
}

TEST(HtmlDocument, EmptyAndBinaryInputGiveADocument) {
    // The length 6 is given because the bytes start with zeros, where a plain C string would end;
    // it takes in the literal's closing zero too.
    for (const QByteArray& input :
         {QByteArray(), QByteArray("\0\0<\xff\xfe", 6), QByteArray(50000, '<')}) {
        const HtmlDocument document(input);
        EXPECT_TRUE(document.body());
        EXPECT_FALSE(document.querySelector(CssSelector(QStringLiteral("p"))));
    }
}

} // namespace
