/*
 * Covers both directions of talking to a model: the page text and metadata that go into the
 * prompt, and the parsing of what comes back. The page readers turn raw HTML into a PageContent
 * and buildPrompt turns that into text, which the golden tests compare whole, so a changed heading
 * or blank line shows up here. The answer tests feed parseJsonResponse replies in several shapes
 * and check the exception for those it refuses.
 */
#include "core/ai/ai_provider_exception.h"
#include "core/ai/page_content.h"
#include "core/ai/prompt.h"
#include "support/qt_printers.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace page_readers;

// A page with structured data of every kind: JSON-LD in a graph, Open Graph tags in
// both attribute orders, twelve item-property pictures, tracking pixels, scripts.
QString richPage() {
    // The macro must expand to a string literal, since the path is joined at compile time. A file
    // that can't be opened is recorded as a failure and the test goes on with an empty page, so
    // look at that message before the text difference that follows.
    QFile file(QStringLiteral(TROVIQUE_FIXTURE_PAGES "/reading-lamp.html"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

// The Open Graph tags are read before the pictures because the picture reader takes them as input.
// The address lets it complete relative links.
PageContent contentOf(const QString& html, const QString& url) {
    PageContent content;
    content.jsonLd = extractJsonLdForAI(html);
    content.ogTags = extractOgTagsForAI(html);
    content.imageUrls = extractImageUrlsForAI(html, url, content.ogTags);
    content.metaDescription = extractMetaDescription(html);
    content.textContent = visibleBodyText(html.toUtf8());
    return content;
}

TEST(AIPrompt, GoldenForAPageWithStructuredData) {
    const QList<AIFieldDefinition> fields = {{"name", "string", "Product Name", true},
                                             {"price", "number", "Price", false}};
    const QString prompt = prompt::buildPrompt(
        QStringLiteral("https://shop.example/lamp"),
        contentOf(richPage(), QStringLiteral("https://shop.example/lamp")), fields);
    // The og:image comes first and nine item-property pictures follow: ten addresses in all, so
    // the rest of the twelve are cut.
    QString pictures = QStringLiteral("https://cdn.shop.example/og.jpg");
    for (int i = 1; i <= 9; ++i)
        pictures += QStringLiteral(", https://cdn.shop.example/p/%1.jpg").arg(i);
    const QString expected =
        QStringLiteral(
            "## Available Fields\n"
            "- name (string, required): Product Name\n"
            "- price (number): Price\n"
            "\n"
            "## Webpage URL\n"
            "https://shop.example/lamp\n"
            "\n"
            "## Structured Data (from page metadata)\n"
            "JSON-LD: {\"@type\":\"IndividualProduct\",\"name\":\"Reading Lamp\",\"sku\":\"L-1\"}\n"
            "Open Graph: og:title: Reading Lamp, og:image: https://cdn.shop.example/og.jpg, "
            "product:price:amount: 49.90\n"
            "Images found: ") +
        pictures +
        QStringLiteral("\n"
                       "Meta description: A lamp for reading.\n"
                       "\n"
                       "## Page Text Content\n"
                       "Reading Lamp Brass arm.\n"
                       "\n"
                       "Extract the product data as JSON.\n");
    EXPECT_EQ(prompt, expected);
}

// With no JSON-LD, tags or pictures the whole structured section goes, heading included, and the
// description follows the address without a blank line. The meta tag here puts content before
// name, which the reader has to accept.
TEST(AIPrompt, GoldenForAPageWithoutStructuredData) {
    const QString html =
        QStringLiteral("<html><head><meta content=\"Just text\" name=\"description\">"
                       "</head><body><p>Only words here.</p></body></html>");
    const QString prompt =
        prompt::buildPrompt(QStringLiteral("https://shop.example/a"),
                            contentOf(html, QStringLiteral("https://shop.example/a")),
                            {{"name", "string", "Product Name", true}});
    EXPECT_EQ(prompt, QStringLiteral("## Available Fields\n"
                                     "- name (string, required): Product Name\n"
                                     "\n"
                                     "## Webpage URL\n"
                                     "https://shop.example/a\n"
                                     "Meta description: Just text\n"
                                     "\n"
                                     "## Page Text Content\n"
                                     "Only words here.\n"
                                     "\n"
                                     "Extract the product data as JSON.\n"));
}

TEST(AIPrompt, LongPartsAreCut) {
    PageContent content;
    content.textContent = QString(7000, QLatin1Char('a'));
    content.jsonLd = Json{{"@type", "Product"}, {"description", std::string(3000, 'd')}};
    const QString full = prompt::buildPrompt(QStringLiteral("u"), content, {});
    // The newline directly after the last "a" shows that 7000 characters pass uncut when no limit
    // is given. The marker checked next must therefore come from the JSON-LD with its
    // 3000-character description.
    EXPECT_TRUE(full.contains(QString(7000, QLatin1Char('a')) + QLatin1Char('\n')));
    EXPECT_TRUE(full.contains(QStringLiteral("... [truncated]\n")));
    // The fourth argument lowers the limit for the page text, here below its 7000 characters.
    const QString ollama = prompt::buildPrompt(QStringLiteral("u"), content, {}, 6000);
    EXPECT_TRUE(
        ollama.contains(QString(6000, QLatin1Char('a')) + QStringLiteral("... [truncated]\n")));
    // Pins the line count of the system prompt, so adding or removing a line there means changing
    // this number.
    EXPECT_EQ(prompt::systemPrompt().count(QLatin1Char('\n')), 11);
}

TEST(AIPageReaders, PicturesWithoutItemProperties) {
    const QString html = QStringLiteral(
        "<img src=\"data:image/png;base64,AAA\"><img src=\"/img/a.jpg\"><img src=\"b.jpg\">"
        "<img src=\"https://x.example/1x1.gif\"><img src=\"https://x.example/Beacon.png\">"
        "<img src=\"/img/a.jpg\">");
    // Two of the six tags remain. The data: address goes, "1x1" and "Beacon" go as tracking
    // pixels, the latter despite its capital, and the repeated picture counts once. "b.jpg" is
    // resolved against the page's directory, so /p/lamp gives /p/b.jpg.
    EXPECT_EQ(
        extractImageUrlsForAI(html, QStringLiteral("https://shop.example/p/lamp"), std::nullopt),
        (QStringList{"https://shop.example/img/a.jpg", "https://shop.example/p/b.jpg"}));
    // A tag with empty content does not count, and with no other tag there is no value at all.
    EXPECT_FALSE(extractOgTagsForAI(QStringLiteral("<meta property=\"og:title\" content=\"\">")));
    EXPECT_FALSE(extractJsonLdForAI(QStringLiteral(
        "<script type=\"application/ld+json\">{\"@type\": \"Organization\"}</script>")));
    // The broken first block does not stop the search. The second is a list whose element has
    // several types, and "Product" among them is enough for it to be picked.
    EXPECT_EQ((*extractJsonLdForAI(QStringLiteral(
                  "<script type=\"application/ld+json\">{broken</script>"
                  "<script type=\"application/ld+json\">[{\"@type\": [\"Thing\", \"Product\"], "
                  "\"name\": \"n\"}]</script>")))["name"],
              "n");
}

TEST(AIPageReaders, JsonNestedTooDeeplyIsPassedOver) {
    // The brackets match, so this is valid JSON and its depth alone makes it unfit. The reader has
    // to give up on that block and still reach the product in the next.
    const QByteArray html = "<script type=\"application/ld+json\">" + QByteArray(10'000, '[') +
                            QByteArray(10'000, ']') +
                            "</script><script type=\"application/ld+json\">"
                            "{\"@type\": \"Product\", \"name\": \"Lamp\"}</script><p>Text</p>";
    const PageContent content = readPageContent({QStringLiteral("https://shop.example/p"),
                                                 QStringLiteral("text/html; charset=utf-8"), html},
                                                QStringLiteral("https://shop.example/p"));
    ASSERT_TRUE(content.jsonLd);
    EXPECT_EQ((*content.jsonLd)["name"], "Lamp");
    EXPECT_TRUE(prompt::buildPrompt(QStringLiteral("https://shop.example/p"), content, {}, 100)
                    .contains(QStringLiteral(R"(JSON-LD: {"@type":"Product","name":"Lamp"})")));
}

TEST(AIAnswers, ParsedFromFencesAndSentences) {
    // Fences and sentences around the object are tolerated. The list is valid JSON but is refused,
    // since an object is expected.
    const struct {
        const char* answer;
        bool parses;
    } cases[] = {
        {R"({"name": "Lamp"})", true},
        {"```json\n{\"name\": \"Lamp\"}\n```", true},
        {"```\n{\"name\": \"Lamp\"}\n```", true},
        {"Here is the data:\n{\"name\": \"Lamp\"}\nHope it helps.", true},
        {R"(["Lamp", 49.9])", false},
        {"no JSON here", false},
        {"", false},
    };
    for (const auto& [answer, parses] : cases) {
        if (parses) {
            EXPECT_EQ(prompt::parseJsonResponse(QString::fromUtf8(answer))["name"], "Lamp")
                << answer;
            continue;
        }
        // Caught by hand because the message and the fallback flag are checked as well as the
        // type. The text is compared up to its bracket, which leaves the detail inside open.
        try {
            prompt::parseJsonResponse(QString::fromUtf8(answer));
            ADD_FAILURE() << answer;
        } catch (const AIProviderException& failure) {
            EXPECT_EQ(failure.message(), QStringLiteral("Failed to parse AI response as JSON"));
            EXPECT_FALSE(failure.shouldFallback());
            EXPECT_TRUE(failure.text().startsWith(
                QStringLiteral("AIProviderException: Failed to parse AI response as JSON (")));
        }
    }
    EXPECT_TRUE(AIProviderException::shouldFallbackForError(QStringLiteral("Rate Limit reached")));
    EXPECT_FALSE(AIProviderException::shouldFallbackForError(QStringLiteral("invalid request")));
}

TEST(AIAnswers, NestedTooDeeplyFailsAsNotJson) {
    // The outer object is the first level, so levels - 1 lists go inside it: deep(64) is one
    // object around 63 lists and parses, deep(65) is one level too many.
    const auto deep = [](int levels) {
        return R"({"name": "Lamp", "x": )" + std::string(levels - 1, '[') +
               std::string(levels - 1, ']') + "}";
    };
    const struct {
        std::string answer;
        bool parses;
    } cases[] = {{deep(64), true}, {deep(65), false}, {deep(10'000), false}};
    for (const auto& [answer, parses] : cases) {
        if (parses) {
            EXPECT_EQ(prompt::parseJsonResponse(QString::fromStdString(answer))["name"], "Lamp");
            continue;
        }
        try {
            prompt::parseJsonResponse(QString::fromStdString(answer));
            // Prints the size, as the answer itself can run to 20,000 characters.
            ADD_FAILURE() << answer.size();
        } catch (const AIProviderException& failure) {
            EXPECT_EQ(failure.text(), QStringLiteral("AIProviderException: Failed to parse AI "
                                                     "response as JSON (the answer is nested too "
                                                     "deeply)"));
        }
    }
}

} // namespace
