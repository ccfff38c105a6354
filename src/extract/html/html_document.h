#pragma once

#include "extract/reading_deadline.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CssSelector;
class HtmlElement;

// An HTML document built from UTF-8 text as browsers build it (myhtml), with
// CSS selector queries whose matches come in document order without repeats.
//
// Hostile pages stay cheap to build: only the first maxBytes of the text are
// read, the tree holds at most maxElements elements (either way, as if the
// download had stopped there: repeated formatting tags, rebuilt for every block,
// would make millions of a small page), and elements nest at most maxDepth levels:
// as in browsers, an element that would lie deeper becomes a sibling of its
// would-be parent instead of its child.
class HtmlDocument {
public:
    static constexpr qsizetype maxBytes = 10 * 1024 * 1024;
    static constexpr int maxElements = 300'000;
    static constexpr int maxDepth = 512; // the root element is at depth 1

    // Throws ReadingTimedOut when the deadline passes while the text is parsed.
    explicit HtmlDocument(QByteArrayView utf8,
                          const ReadingDeadline& deadline = ReadingDeadline::none());
    ~HtmlDocument();
    HtmlDocument(const HtmlDocument&) = delete;
    HtmlDocument& operator=(const HtmlDocument&) = delete;

    std::optional<HtmlElement> querySelector(const CssSelector& selector) const;
    std::vector<HtmlElement> querySelectorAll(const CssSelector& selector) const;
    std::optional<HtmlElement> body() const;

    int elementCount() const;

    // Each element in document order whose first child is text that is not only white
    // space, with that text as written (UTF-8); `visit` answers whether to go on.
    // Elements whose content is no text a reader sees (script, style, noscript,
    // template, textarea, title) are passed over.
    template <class Visit> void forEachLeadingText(Visit visit) const;

private:
    friend class HtmlElement;
    struct Index;

    std::optional<int> first(const CssSelector& selector, int begin, int end) const;
    std::vector<int> all(const CssSelector& selector, int begin, int end) const;
    // The first child's text of an element, when its first child is text.
    std::optional<std::string_view> leadingText(int element) const;

    std::unique_ptr<Index> index_;
};

// One element of a document; valid while its document lives.
class HtmlElement {
public:
    // The lower-case tag name, e.g. "img".
    std::string_view tagName() const;
    bool hasTag(std::string_view name) const { return tagName() == name; }
    // The attribute's value as written (entities decoded), or nothing when it is missing.
    std::optional<QString> attribute(std::string_view name) const;
    // All text inside the element, as it stands in the document.
    QString textContent() const;
    // The same as UTF-8, for texts read as data (a script's JSON).
    std::string textContentUtf8() const;
    // The text of an element that holds nothing but one text (a script's source), as
    // the document holds it (UTF-8), without a copy; nothing for any other element.
    std::optional<std::string_view> onlyTextUtf8() const;
    // The text a reader sees: textContent() without script, style and noscript elements.
    QString visibleText() const;
    // textContent() without the subtrees of the descendants that match the selector.
    QString textWithout(const CssSelector& left) const;
    // The text directly after the element, up to its next element sibling.
    QString followingText() const;

    // Whether the element matches the selector.
    bool matches(const CssSelector& selector) const;
    // The element itself or its nearest ancestor that matches the selector.
    std::optional<HtmlElement> closest(const CssSelector& selector) const;
    std::optional<HtmlElement> parent() const;
    std::optional<HtmlElement> nextSibling() const;
    // How many elements the element holds, at every depth.
    int descendantCount() const;

    // Queries among the element's descendants (the element itself never matches).
    std::optional<HtmlElement> querySelector(const CssSelector& selector) const;
    std::vector<HtmlElement> querySelectorAll(const CssSelector& selector) const;

    bool operator==(const HtmlElement& other) const = default;

private:
    friend class HtmlDocument;
    HtmlElement(const HtmlDocument* document, int index)
        : document_(document)
        , index_(index) {}

    const HtmlDocument* document_;
    int index_;
};

template <class Visit> void HtmlDocument::forEachLeadingText(Visit visit) const {
    for (int element = 0, count = elementCount(); element < count; ++element) {
        if (const auto text = leadingText(element)) {
            if (!visit(HtmlElement(this, element), *text))
                return;
        }
    }
}
