#include "html_document.h"

#include "css_selector.h"

#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstring>
#include <myhtml/myhtml.h>
#include <myhtml/tree.h>
#include <unordered_map>
#include <vector>

namespace {

bool isElement(myhtml_tree_node_t* node);

// The tree builder walks the stack of open elements, and the list of active
// formatting elements, for many tokens: nesting without end would make it slow
// with the square of the depth. Both stay short: before each token, elements
// opened beyond the depth limit are closed (so what follows becomes their
// sibling), and the oldest active formatting elements beyond a small number are
// forgotten (they are not reopened in later blocks).
constexpr size_t maxOpenElements = static_cast<size_t>(HtmlDocument::maxDepth) - 1;
constexpr size_t maxActiveFormatting = 16;
// The most elements one token makes: the active formatting elements reopened, the
// clones of the adoption of a misnested end tag (at most three in each of its eight
// rounds, and the element moved), and its own. The budget stops this far short of
// its end, so that the token that reaches it stays within.
constexpr size_t elementsOfOneToken = 64;

// Elements whose opening changes how the tree builder reads what follows
// (tables, templates, selects, raw text): closing them early would confuse it.
bool closableEarly(const myhtml_tree_node_t* node) {
    switch (node->tag_id) {
    case MyHTML_TAG_HTML:
    case MyHTML_TAG_HEAD:
    case MyHTML_TAG_BODY:
    case MyHTML_TAG_FRAMESET:
    case MyHTML_TAG_TEMPLATE:
    case MyHTML_TAG_TABLE:
    case MyHTML_TAG_CAPTION:
    case MyHTML_TAG_COLGROUP:
    case MyHTML_TAG_TBODY:
    case MyHTML_TAG_THEAD:
    case MyHTML_TAG_TFOOT:
    case MyHTML_TAG_TR:
    case MyHTML_TAG_TD:
    case MyHTML_TAG_TH:
    case MyHTML_TAG_SELECT:
    case MyHTML_TAG_SCRIPT:
    case MyHTML_TAG_STYLE:
    case MyHTML_TAG_TITLE:
    case MyHTML_TAG_TEXTAREA:
    case MyHTML_TAG_XMP:
    case MyHTML_TAG_IFRAME:
    case MyHTML_TAG_NOEMBED:
    case MyHTML_TAG_NOFRAMES:
    case MyHTML_TAG_NOSCRIPT:
    case MyHTML_TAG_PLAINTEXT:
        return false;
    default:
        return true;
    }
}

// What one parse keeps to hold its nesting and its size within the limits.
struct NestingLimit {
    // The elements closed early, innermost last: their own end tags, when they come
    // in order, are passed over, so that they do not close the elements around them
    // (browsers keep such elements open and put what follows beside them).
    std::vector<myhtml_tag_id_t> closedEarly;
    bool moving = false;
    // The elements the tree builder placed (moved ones count again), and whether they
    // reached the budget: the rest of the text then builds nothing.
    size_t elements = 0;
    bool full = false;
};

void* limitNesting(myhtml_tree_t* tree, myhtml_token_node_t* token, void* context) {
    auto* limit = static_cast<NestingLimit*>(context);
    if (limit->full) {
        // Past the budget, as if the text had ended here: every token but the end of
        // the text is an end tag that matches no open element, and nothing is
        // reopened.
        if (token->tag_id != MyHTML_TAG__END_OF_FILE) {
            token->type = static_cast<myhtml_token_type>(token->type | MyHTML_TOKEN_TYPE_CLOSE);
            token->tag_id = MyHTML_TAG__UNDEF;
        }
        tree->active_formatting->length = 0;
        return context;
    }
    myhtml_tree_list_t* open = tree->open_elements;
    while (open->length > maxOpenElements && closableEarly(open->list[open->length - 1])) {
        myhtml_tree_node_t* closed = open->list[open->length - 1];
        myhtml_tree_open_elements_pop(tree);
        myhtml_tree_active_formatting_remove(tree, closed);
        limit->closedEarly.push_back(closed->tag_id);
    }
    if ((token->type & MyHTML_TOKEN_TYPE_CLOSE) && !limit->closedEarly.empty() &&
        limit->closedEarly.back() == token->tag_id) {
        limit->closedEarly.pop_back();
        token->tag_id = MyHTML_TAG__UNDEF; // an end tag that matches no open element
    }
    myhtml_tree_list_t* formatting = tree->active_formatting;
    if (formatting->length > maxActiveFormatting) {
        const size_t forgotten = formatting->length - maxActiveFormatting;
        std::memmove(formatting->list, formatting->list + forgotten,
                     maxActiveFormatting * sizeof(myhtml_tree_node_t*));
        formatting->length = maxActiveFormatting;
    }
    return context;
}

// Within one token the tree builder may still open several elements (reopening
// formatting elements), and elements it must not close early may pile up: an
// element placed below the depth limit goes beside its parent instead.
void keepWithinDepth(myhtml_tree_t* tree, myhtml_tree_node_t* node, void* context) {
    auto* limit = static_cast<NestingLimit*>(context);
    if (!limit->moving && isElement(node) &&
        ++limit->elements >= static_cast<size_t>(HtmlDocument::maxElements) - elementsOfOneToken)
        limit->full = true;
    myhtml_tree_node_t* parent = node->parent;
    if (limit->moving || tree->open_elements->length < maxOpenElements + 1 || !isElement(node) ||
        !parent || !parent->parent || parent->parent == tree->document)
        return;
    limit->moving = true;
    myhtml_tree_node_remove(node);
    myhtml_tree_node_insert_after(parent, node);
    limit->moving = false;
}

// One parser per thread, made on first use and kept, with the trees of finished
// documents kept for reuse: making a tree costs more than cleaning one.
class Parser {
public:
    // Single mode parses on the calling thread, without workers.
    Parser()
        : handle_(myhtml_create()) {
        myhtml_init(handle_, MyHTML_OPTIONS_PARSE_MODE_SINGLE, 1, 0);
    }
    // The trees were initialised with the handle, so they are destroyed before it.
    ~Parser() {
        for (myhtml_tree_t* tree : spare_)
            myhtml_tree_destroy(tree);
        myhtml_destroy(handle_);
    }
    // A copy would destroy the same handle and trees twice.
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    static Parser& ofThisThread() {
        thread_local Parser parser;
        return parser;
    }

    // A spare tree was already cleaned by giveBack and can be parsed into at once.
    myhtml_tree_t* takeTree() {
        if (spare_.empty()) {
            myhtml_tree_t* tree = myhtml_tree_create();
            myhtml_tree_init(tree, handle_);
            return tree;
        }
        myhtml_tree_t* tree = spare_.back();
        spare_.pop_back();
        return tree;
    }

    // A tree whose parse was given up is not reused.
    void giveBack(myhtml_tree_t* tree, bool parsed) {
        if (!parsed || spare_.size() >= 2) {
            myhtml_tree_destroy(tree);
            return;
        }
        myhtml_tree_clean(tree);
        spare_.push_back(tree);
    }

private:
    myhtml_t* handle_;
    std::vector<myhtml_tree_t*> spare_;
};

// The text up to the size limit, not cutting a character in two.
QByteArrayView withinSizeLimit(QByteArrayView utf8) {
    if (utf8.size() <= HtmlDocument::maxBytes)
        return utf8;
    qsizetype end = HtmlDocument::maxBytes;
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
        --end;
    return utf8.first(end);
}

// Text, comments and the doctype get no number in the index, so they do not count as siblings in
// position tests. Unknown tag names still count as elements.
bool isElement(myhtml_tree_node_t* node) {
    const myhtml_tag_id_t tag = myhtml_node_tag_id(node);
    return tag != MyHTML_TAG__UNDEF && tag != MyHTML_TAG__TEXT && tag != MyHTML_TAG__COMMENT &&
           tag != MyHTML_TAG__DOCTYPE;
}

// Has a non-null data pointer, which separates an attribute with an empty value from an absent
// one, whose view is default-constructed with null.
constexpr std::string_view presentButEmpty{"", 0};

std::string_view view(const char* data, size_t length) {
    return data && length ? std::string_view(data, length) : presentButEmpty;
}

bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Calls visit(token) for each white-space separated token of the text.
template <class Visit> bool anyToken(std::string_view text, Visit visit) {
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isAsciiSpace(text[i]))
            ++i;
        size_t start = i;
        while (i < text.size() && !isAsciiSpace(text[i]))
            ++i;
        // The visitor returns true to stop the walk. Runs of white space yield no empty tokens.
        if (i > start && visit(text.substr(start, i - start)))
            return true;
    }
    return false;
}

// Taking both ends lets std::equal compare the lengths too, so a text does not equal its own
// beginning.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool contains(std::string_view text, std::string_view part, bool ignoreCase) {
    if (!ignoreCase)
        return text.find(part) != std::string_view::npos;
    // Written as a sum because text.size() - part.size() would wrap around when the part is longer
    // than the text.
    for (size_t i = 0; i + part.size() <= text.size(); ++i) {
        if (equalIgnoringCase(text.substr(i, part.size()), part))
            return true;
    }
    return false;
}

// Called for an attribute that is present, so Exists has nothing left to check. An empty wanted
// value can satisfy Equals and DashPrefix, but not Word, Prefix, Suffix or Contains; without those
// guards an empty prefix would match any value.
bool attributeMatches(const CssSelector::AttributeTest& test, std::string_view value) {
    using Op = CssSelector::AttributeTest::Op;
    const std::string_view wanted = test.value;
    const bool ic = test.ignoreCase;
    auto same = [ic](std::string_view a, std::string_view b) {
        return ic ? equalIgnoringCase(a, b) : a == b;
    };
    switch (test.op) {
    case Op::Exists:
        return true;
    case Op::Equals:
        return same(value, wanted);
    case Op::Word:
        // A wanted value containing white space can never be a single token.
        if (wanted.empty() || std::any_of(wanted.begin(), wanted.end(), isAsciiSpace))
            return false;
        return anyToken(value, [&](std::string_view token) { return same(token, wanted); });
    // "en" matches "en" and "en-GB" but not "english", because the character after the prefix must
    // be a hyphen.
    case Op::DashPrefix:
        return same(value, wanted) ||
               (value.size() > wanted.size() && value[wanted.size()] == '-' &&
                same(value.substr(0, wanted.size()), wanted));
    case Op::Prefix:
        return !wanted.empty() && value.size() >= wanted.size() &&
               same(value.substr(0, wanted.size()), wanted);
    case Op::Suffix:
        return !wanted.empty() && value.size() >= wanted.size() &&
               same(value.substr(value.size() - wanted.size()), wanted);
    case Op::Contains:
        return !wanted.empty() && contains(value, wanted, ic);
    }
    return false;
}

// Solves position = a*n + b for a whole n of at least 0. For 2n+3, position 5 gives offset 2 and n
// = 1, which matches; position 1 gives offset -2 and n = -1, which does not. With a = -1 and b =
// 3, positions 1 to 3 match.
bool atPosition(const CssSelector::PositionTest& test, int position) {
    if (test.a == 0)
        return position == test.b;
    const int offset = position - test.b;
    return offset % test.a == 0 && offset / test.a >= 0;
}

// Recently met names and their postings, a slot per name's length and ends; the
// lists stay where the map put them.
class PostingsCache {
public:
    using Postings = std::unordered_map<std::string_view, std::vector<int>>;

    std::vector<int>& of(Postings& postings, std::string_view name) {
        auto& [known, list] = slots_[slot(name)];
        if (!list || known != name) {
            known = name;
            list = &postings[name];
        }
        return *list;
    }

private:
    static size_t slot(std::string_view name) {
        if (name.empty())
            return 0;
        return (name.size() * 31 + static_cast<unsigned char>(name.front()) * 7 +
                static_cast<unsigned char>(name.back())) %
               slotCount;
    }

    static constexpr size_t slotCount = 251;
    std::array<std::pair<std::string_view, std::vector<int>*>, slotCount> slots_{};
};

} // namespace

struct HtmlDocument::Index {
    struct Element {
        myhtml_tree_node_t* node;
        // The number of the parent element, or -1 at the top level. A parent always has a smaller
        // number than its children.
        int parent;
        int end; // one past the last descendant: descendants are the indices in between
        // Positions count from 1, as the CSS position tests do; the two type fields count siblings
        // with the same tag only.
        int position = 0;
        int siblings = 0;
        int typePosition = 0;
        int typeSiblings = 0;
        myhtml_tag_id_t tag;
        std::string_view tagName;
        std::string_view id;      // data() is null when there is no id attribute
        std::string_view classes; // data() is null when there is no class attribute
    };

    using Postings = std::unordered_map<std::string_view, std::vector<int>>;

    Index(QByteArrayView utf8, const ReadingDeadline& deadline);
    ~Index() { Parser::ofThisThread().giveBack(tree, true); }

    void parse(QByteArrayView utf8, const ReadingDeadline& deadline);
    void build();
    void countSiblings();
    std::optional<std::string_view> attribute(int element, std::string_view name) const;
    bool matchesCompound(const CssSelector::Compound& compound, int element) const;
    // Per query: for each compound but the last, whether an element or one of its
    // ancestors matches the selector up to that compound (-1: not known yet).
    using Memo = std::vector<std::vector<signed char>>;
    bool matchesComplex(const CssSelector::Complex& complex, size_t last, int element,
                        Memo& memo) const;
    bool selfOrAncestorMatches(const CssSelector::Complex& complex, size_t last, int element,
                               Memo& memo) const;
    const std::vector<int>* candidates(const CssSelector::Compound& compound) const;
    std::vector<std::pair<int, int>> outermostMatches(const CssSelector::Compound& compound) const;
    template <class Visit>
    void forEachMatch(const CssSelector::Complex& complex, int begin, int end, Visit visit) const;

    myhtml_tree_t* tree;
    std::vector<Element> elements;
    // Each list holds element numbers in ascending order, because build appends them in document
    // order. forEachMatch needs that for its binary search, outermostMatches for skipping nested
    // matches.
    Postings byTag, byId, byClass, byAttribute;
    int body = -1;
};

HtmlDocument::Index::Index(QByteArrayView utf8, const ReadingDeadline& deadline)
    : tree(Parser::ofThisThread().takeTree()) {
    try {
        parse(utf8, deadline);
        build();
        countSiblings();
    } catch (...) {
        Parser::ofThisThread().giveBack(tree, false);
        throw;
    }
}

// Fed in parts, so that a deadline stops the parse soon after it passes, and the text
// after the part that reached the element budget is not read at all.
void HtmlDocument::Index::parse(QByteArrayView utf8, const ReadingDeadline& deadline) {
    constexpr qsizetype part = 256 * 1024;
    const QByteArrayView text = withinSizeLimit(utf8);
    NestingLimit limit;
    myhtml_callback_before_token_done_set(tree, limitNesting, &limit);
    myhtml_callback_tree_node_insert_set(tree, keepWithinDepth, &limit);
    const auto forgetLimit = qScopeGuard([this] {
        myhtml_callback_before_token_done_set(tree, nullptr, nullptr);
        myhtml_callback_tree_node_insert_set(tree, nullptr, nullptr);
    });
    myhtml_encoding_set(tree, MyENCODING_UTF_8);
    // Even empty text is fed once: the first part starts the parse.
    qsizetype at = 0;
    do {
        deadline.check();
        const qsizetype length = std::min(part, text.size() - at);
        myhtml_parse_chunk_single(tree, length ? text.data() + at : "",
                                  static_cast<size_t>(length));
        at += length;
    } while (at < text.size() && !limit.full);
    myhtml_parse_chunk_end(tree);
    deadline.check();
}

void HtmlDocument::Index::build() {
    myhtml_tree_node_t* document = myhtml_tree_get_document(tree);
    myhtml_tree_node_t* bodyNode = myhtml_tree_get_node_body(tree);
    // A page names few tags, attributes and classes many times over: the postings of
    // the last ones met are found again without hashing their names.
    PostingsCache tags, attributes, classes;
    std::vector<int> open; // the elements whose descendants are being visited
    myhtml_tree_node_t* node = document ? myhtml_node_child(document) : nullptr;
    while (node) {
        myhtml_tree_node_t* child = nullptr;
        if (isElement(node)) {
            const int index = static_cast<int>(elements.size());
            size_t nameLength = 0;
            const myhtml_tag_id_t tag = myhtml_node_tag_id(node);
            const char* name = myhtml_tag_name_by_id(tree, tag, &nameLength);
            Element element{node, open.empty() ? -1 : open.back(), index + 1, 0, 0, 0, 0,
                            tag,  view(name, nameLength),          {},        {}};
            for (auto* attr = myhtml_node_attribute_first(node); attr;
                 attr = myhtml_attribute_next(attr)) {
                size_t keyLength = 0;
                size_t valueLength = 0;
                const char* key = myhtml_attribute_key(attr, &keyLength);
                if (!key || !keyLength)
                    continue;
                const std::string_view keyView(key, keyLength);
                const char* data = myhtml_attribute_value(attr, &valueLength);
                const std::string_view value = view(data, valueLength);
                if (keyView == "id" && !element.id.data())
                    element.id = value;
                else if (keyView == "class" && !element.classes.data())
                    element.classes = value;
                attributes.of(byAttribute, keyView).push_back(index);
            }
            tags.of(byTag, element.tagName).push_back(index);
            if (element.id.data() && !element.id.empty())
                byId[element.id].push_back(index);
            anyToken(element.classes, [&](std::string_view token) {
                auto& list = classes.of(byClass, token);
                if (list.empty() || list.back() != index)
                    list.push_back(index);
                return false;
            });
            if (node == bodyNode)
                body = index;
            elements.push_back(element);
            open.push_back(index);
            child = myhtml_node_child(node);
        }
        if (child) {
            node = child;
            continue;
        }
        // Leave finished nodes until one has a next sibling.
        for (;;) {
            if (isElement(node)) {
                elements[static_cast<size_t>(open.back())].end = static_cast<int>(elements.size());
                open.pop_back();
            }
            if (myhtml_tree_node_t* next = myhtml_node_next(node)) {
                node = next;
                break;
            }
            node = myhtml_node_parent(node);
            if (!node || node == document) {
                node = nullptr;
                break;
            }
        }
    }
}

void HtmlDocument::Index::countSiblings() {
    // Children of one parent follow each other by their subtrees' ends.
    std::vector<std::pair<myhtml_tag_id_t, int>> ofType;
    // Numbers the children in one range. Jumping from a child to its end lands on the next
    // sibling: with head at 1 ending at 3, the next child is 3.
    auto count = [&](int first, int end) {
        int children = 0;
        ofType.clear();
        // A linear scan over the tags seen so far. The returned reference is used at once, since a
        // later insertion may move the entries.
        auto typeCount = [&](myhtml_tag_id_t tag) -> int& {
            for (auto& [known, number] : ofType) {
                if (known == tag)
                    return number;
            }
            return ofType.emplace_back(tag, 0).second;
        };
        for (int child = first; child < end; child = elements[static_cast<size_t>(child)].end) {
            Element& e = elements[static_cast<size_t>(child)];
            e.position = ++children;
            e.typePosition = ++typeCount(e.tag);
        }
        // A second pass is needed because the totals are known only after the last child was
        // counted.
        for (int child = first; child < end; child = elements[static_cast<size_t>(child)].end) {
            Element& e = elements[static_cast<size_t>(child)];
            e.siblings = children;
            e.typeSiblings = typeCount(e.tag);
        }
    };
    const int total = static_cast<int>(elements.size());
    // The top-level elements have no parent in the index, so they are counted as children of the
    // whole range.
    count(0, total);
    // For an element without descendants the range is empty and nothing is counted.
    for (int parent = 0; parent < total; ++parent)
        count(parent + 1, elements[static_cast<size_t>(parent)].end);
}

// Answers id and class from the stored views and reads others from the tree. Names are compared
// byte for byte. An attribute without a value gives an empty view, an absent one gives nothing.
std::optional<std::string_view> HtmlDocument::Index::attribute(int element,
                                                               std::string_view name) const {
    const Element& e = elements[static_cast<size_t>(element)];
    if (name == "id")
        return e.id.data() ? std::optional(e.id) : std::nullopt;
    if (name == "class")
        return e.classes.data() ? std::optional(e.classes) : std::nullopt;
    for (auto* attr = myhtml_node_attribute_first(e.node); attr;
         attr = myhtml_attribute_next(attr)) {
        size_t keyLength = 0;
        const char* key = myhtml_attribute_key(attr, &keyLength);
        if (key && std::string_view(key, keyLength) == name) {
            size_t valueLength = 0;
            const char* data = myhtml_attribute_value(attr, &valueLength);
            return view(data, valueLength);
        }
    }
    return std::nullopt;
}

// Every part of the compound must hold, and an empty list of tests holds trivially. The tag
// comparison comes first, so that most mismatches end before attributes are read from the tree.
bool HtmlDocument::Index::matchesCompound(const CssSelector::Compound& compound,
                                          int element) const {
    const Element& e = elements[static_cast<size_t>(element)];
    if (!compound.tag.empty() && e.tagName != compound.tag)
        return false;
    for (const std::string& id : compound.ids) {
        if (!e.id.data() || e.id != id)
            return false;
    }
    for (const std::string& name : compound.classes) {
        if (!anyToken(e.classes, [&](std::string_view token) { return token == name; }))
            return false;
    }
    for (const auto& test : compound.attributes) {
        // An absent attribute fails whatever the operator.
        const auto value = attribute(element, test.name);
        if (!value || !attributeMatches(test, *value))
            return false;
    }
    using Kind = CssSelector::PositionTest::Kind;
    for (const auto& test : compound.positions) {
        int position = 0;
        switch (test.kind) {
        case Kind::Child:
            position = e.position;
            break;
        case Kind::LastChild:
            // Counts from the end: of five siblings the fifth gets 1 and the fourth gets 2.
            position = e.siblings - e.position + 1;
            break;
        case Kind::OfType:
            position = e.typePosition;
            break;
        case Kind::LastOfType:
            position = e.typeSiblings - e.typePosition + 1;
            break;
        }
        if (!atPosition(test, position))
            return false;
    }
    return true;
}

// Tests the selector up to compound `last`, with that compound on the element itself, working from
// right to left. For "div > p a" the element must be an a, then some ancestor a p, then the parent
// of that p a div.
bool HtmlDocument::Index::matchesComplex(const CssSelector::Complex& complex, size_t last,
                                         int element, Memo& memo) const {
    if (!matchesCompound(complex.compounds[last], element))
        return false;
    if (last == 0)
        return true;
    const int parent = elements[static_cast<size_t>(element)].parent;
    // Compounds are still left to match, but there is no ancestor to hold them.
    if (parent < 0)
        return false;
    if (complex.combinators[last - 1] == CssSelector::Combinator::Child)
        return matchesComplex(complex, last - 1, parent, memo);
    // The search starts at the parent, since an element is not its own ancestor. Stopping at the
    // nearest match of the next compound alone would miss cases: in "div > p a" an outer p may be
    // the one whose parent is a div.
    return selfOrAncestorMatches(complex, last - 1, parent, memo);
}

// Remembers answers per element, so candidates that share ancestors do not test them again within
// one query. The inner call to matchesComplex works on the memo of a smaller compound, so the
// reference to this one stays valid.
bool HtmlDocument::Index::selfOrAncestorMatches(const CssSelector::Complex& complex, size_t last,
                                                int element, Memo& memo) const {
    std::vector<signed char>& known = memo[last];
    if (known.empty())
        known.assign(elements.size(), -1);
    // Walk up to the first element whose answer is known, then settle the path top-down:
    // an element's answer is its own match or its parent's answer.
    std::vector<int> path;
    // Stays false when the walk passes the top without a known answer.
    bool answer = false;
    for (int e = element; e >= 0; e = elements[static_cast<size_t>(e)].parent) {
        if (known[static_cast<size_t>(e)] >= 0) {
            answer = known[static_cast<size_t>(e)] == 1;
            break;
        }
        path.push_back(e);
    }
    for (auto e = path.rbegin(); e != path.rend(); ++e) {
        // Once an ancestor matches, everything below it on the path is true without another test.
        answer = answer || matchesComplex(complex, last, *e, memo);
        known[static_cast<size_t>(*e)] = answer ? 1 : 0;
    }
    return known[static_cast<size_t>(element)] == 1;
}

// The elements that can match the compound, from the most selective index; null: all.
const std::vector<int>*
HtmlDocument::Index::candidates(const CssSelector::Compound& compound) const {
    // An empty list says that no element can match, which callers must tell apart from the null
    // that means all elements.
    static const std::vector<int> none;
    auto lookup = [](const Postings& postings, std::string_view key) {
        const auto found = postings.find(key);
        return found == postings.end() ? &none : &found->second;
    };
    // Only the first id, class or attribute is looked up, so the list may hold too many elements;
    // callers still run the full compound test.
    if (!compound.ids.empty())
        return lookup(byId, compound.ids.front());
    if (!compound.classes.empty())
        return lookup(byClass, compound.classes.front());
    if (!compound.attributes.empty())
        return lookup(byAttribute, compound.attributes.front().name);
    if (!compound.tag.empty())
        return lookup(byTag, compound.tag);
    return nullptr;
}

// The subtrees (first index, end) of the outermost elements that match the compound.
std::vector<std::pair<int, int>>
HtmlDocument::Index::outermostMatches(const CssSelector::Compound& compound) const {
    std::vector<std::pair<int, int>> subtrees;
    auto consider = [&](int element) {
        // Numbers arrive in ascending order, so comparing with the last subtree's end is enough to
        // skip nested matches. With a match at 3 ending at 10, a match at 5 is skipped and one at
        // 12 starts a new entry. The result is sorted and free of overlaps.
        if ((subtrees.empty() || element >= subtrees.back().second) &&
            matchesCompound(compound, element))
            subtrees.emplace_back(element, elements[static_cast<size_t>(element)].end);
    };
    if (const std::vector<int>* list = candidates(compound)) {
        for (int element : *list)
            consider(element);
    } else {
        for (int element = 0; element < static_cast<int>(elements.size()); ++element)
            consider(element);
    }
    return subtrees;
}

// Visits the matches numbered from begin up to, but not including, end in ascending order, until
// the visitor returns false.
template <class Visit>
void HtmlDocument::Index::forEachMatch(const CssSelector::Complex& complex, int begin, int end,
                                       Visit visit) const {
    // The selector parser puts at least one compound into each complex selector, so this cannot
    // wrap around.
    const size_t last = complex.compounds.size() - 1;
    // Every match lies inside an element that matches the leftmost compound: elements
    // outside those subtrees are passed over without looking at their ancestors.
    std::vector<std::pair<int, int>> subtrees;
    if (last > 0) {
        subtrees = outermostMatches(complex.compounds.front());
        if (subtrees.empty())
            return;
    }
    const auto insideSubtree = [&](int element) {
        if (last == 0)
            return true;
        // INT_MAX makes the bound pass a subtree that starts at the element itself, so the entry
        // before it is the only one that can contain the element. With subtrees 3 to 10 and 12 to
        // 15, element 5 is inside the first and 11 in neither. The start itself is excluded,
        // because the last compound must match below the leftmost one.
        const auto after =
            std::upper_bound(subtrees.begin(), subtrees.end(), std::pair(element, INT_MAX));
        return after != subtrees.begin() && element > std::prev(after)->first &&
               element < std::prev(after)->second;
    };
    // One memo for each compound except the last, shared by all candidates of this call.
    Memo memo(last);
    const auto test = [&](int element) {
        return insideSubtree(element) && matchesComplex(complex, last, element, memo);
    };
    if (const std::vector<int>* list = candidates(complex.compounds[last])) {
        // The list covers the whole document, so the search jumps to the first number in the
        // range.
        for (auto it = std::lower_bound(list->begin(), list->end(), begin);
             it != list->end() && *it < end; ++it) {
            if (test(*it) && !visit(*it))
                return;
        }
        return;
    }
    for (int element = begin; element < end; ++element) {
        if (test(element) && !visit(element))
            return;
    }
}

HtmlDocument::HtmlDocument(QByteArrayView utf8, const ReadingDeadline& deadline)
    : index_(std::make_unique<Index>(utf8, deadline)) {}

// Defined here, where Index is complete, because the unique_ptr must be able to delete it.
HtmlDocument::~HtmlDocument() = default;

int HtmlDocument::elementCount() const {
    return static_cast<int>(index_->elements.size());
}

std::optional<int> HtmlDocument::first(const CssSelector& selector, int begin, int end) const {
    std::optional<int> best;
    for (const auto& complex : selector.group()) {
        // Each further selector of the group searches only before the best match so far. For "a,
        // b" with an a at 40, b is looked for below 40, and a hit at 12 replaces it. The result is
        // the first match in document order, whatever the order in the group.
        index_->forEachMatch(complex, begin, best.value_or(end), [&](int element) {
            best = element;
            return false;
        });
    }
    return best;
}

std::vector<int> HtmlDocument::all(const CssSelector& selector, int begin, int end) const {
    std::vector<int> found;
    for (const auto& complex : selector.group()) {
        index_->forEachMatch(complex, begin, end, [&](int element) {
            found.push_back(element);
            return true;
        });
    }
    // Selectors of one group can match the same element, as "p, .x" does for a p of class x, and
    // each adds its own ascending run. A single selector needs neither sorting nor deduplication.
    if (selector.group().size() > 1) {
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }
    return found;
}

std::optional<HtmlElement> HtmlDocument::querySelector(const CssSelector& selector) const {
    const auto found = first(selector, 0, elementCount());
    return found ? std::optional(HtmlElement(this, *found)) : std::nullopt;
}

std::vector<HtmlElement> HtmlDocument::querySelectorAll(const CssSelector& selector) const {
    std::vector<HtmlElement> result;
    for (int element : all(selector, 0, elementCount()))
        result.push_back(HtmlElement(this, element));
    return result;
}

std::optional<HtmlElement> HtmlDocument::body() const {
    return index_->body >= 0 ? std::optional(HtmlElement(this, index_->body)) : std::nullopt;
}

// The view stays usable only as long as the document lives.
std::string_view HtmlElement::tagName() const {
    return document_->index_->elements[static_cast<size_t>(index_)].tagName;
}

// Copies the value out of the tree. An attribute that is present but empty gives an empty text
// rather than nothing.
std::optional<QString> HtmlElement::attribute(std::string_view name) const {
    const auto value = document_->index_->attribute(index_, name);
    if (!value)
        return std::nullopt;
    return QString::fromUtf8(value->data(), static_cast<qsizetype>(value->size()));
}

namespace {

// The text nodes below `root`, in document order, leaving out the subtrees of
// elements that `skip` names.
template <class Skip> std::string collectUtf8(myhtml_tree_node_t* root, Skip skip) {
    std::string text;
    myhtml_tree_node_t* node = myhtml_node_child(root);
    while (node) {
        const myhtml_tag_id_t tag = myhtml_node_tag_id(node);
        if (tag == MyHTML_TAG__TEXT) {
            size_t length = 0;
            if (const char* data = myhtml_node_text(node, &length))
                text.append(data, length);
        }
        myhtml_tree_node_t* child = skip(node) ? nullptr : myhtml_node_child(node);
        if (child) {
            node = child;
            continue;
        }
        while (node != root && !myhtml_node_next(node))
            node = myhtml_node_parent(node);
        node = node == root ? nullptr : myhtml_node_next(node);
    }
    return text;
}

template <class Skip> QString collectText(myhtml_tree_node_t* root, Skip skip) {
    const std::string text = collectUtf8(root, skip);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString HtmlElement::textContent() const {
    return collectText(document_->index_->elements[static_cast<size_t>(index_)].node,
                       [](myhtml_tree_node_t*) { return false; });
}

std::string HtmlElement::textContentUtf8() const {
    return collectUtf8(document_->index_->elements[static_cast<size_t>(index_)].node,
                       [](myhtml_tree_node_t*) { return false; });
}

std::optional<std::string_view> HtmlElement::onlyTextUtf8() const {
    myhtml_tree_node_t* child =
        myhtml_node_child(document_->index_->elements[static_cast<size_t>(index_)].node);
    if (!child || myhtml_node_tag_id(child) != MyHTML_TAG__TEXT || myhtml_node_next(child))
        return std::nullopt;
    size_t length = 0;
    const char* data = myhtml_node_text(child, &length);
    return data ? std::string_view(data, length) : std::string_view();
}

QString HtmlElement::visibleText() const {
    return collectText(document_->index_->elements[static_cast<size_t>(index_)].node,
                       [](myhtml_tree_node_t* node) {
                           const myhtml_tag_id_t tag = myhtml_node_tag_id(node);
                           return tag == MyHTML_TAG_SCRIPT || tag == MyHTML_TAG_STYLE ||
                                  tag == MyHTML_TAG_NOSCRIPT;
                       });
}

QString HtmlElement::textWithout(const CssSelector& left) const {
    const auto& elements = document_->index_->elements;
    std::vector<myhtml_tree_node_t*> skipped;
    for (int element : document_->all(left, index_ + 1, elements[size_t(index_)].end))
        skipped.push_back(elements[size_t(element)].node);
    std::sort(skipped.begin(), skipped.end());
    return collectText(elements[size_t(index_)].node, [&](myhtml_tree_node_t* node) {
        return std::binary_search(skipped.begin(), skipped.end(), node);
    });
}

QString HtmlElement::followingText() const {
    std::string text;
    for (myhtml_tree_node_t* node =
             myhtml_node_next(document_->index_->elements[size_t(index_)].node);
         node && !isElement(node); node = myhtml_node_next(node)) {
        size_t length = 0;
        if (myhtml_node_tag_id(node) == MyHTML_TAG__TEXT) {
            if (const char* data = myhtml_node_text(node, &length))
                text.append(data, length);
        }
    }
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool HtmlElement::matches(const CssSelector& selector) const {
    const HtmlDocument::Index& index = *document_->index_;
    for (const auto& complex : selector.group()) {
        HtmlDocument::Index::Memo memo(complex.compounds.size() - 1);
        if (index.matchesComplex(complex, complex.compounds.size() - 1, index_, memo))
            return true;
    }
    return false;
}

std::optional<HtmlElement> HtmlElement::closest(const CssSelector& selector) const {
    for (std::optional<HtmlElement> element = *this; element; element = element->parent()) {
        if (element->matches(selector))
            return element;
    }
    return std::nullopt;
}

std::optional<HtmlElement> HtmlElement::parent() const {
    const int parent = document_->index_->elements[size_t(index_)].parent;
    return parent >= 0 ? std::optional(HtmlElement(document_, parent)) : std::nullopt;
}

std::optional<HtmlElement> HtmlElement::nextSibling() const {
    const auto& elements = document_->index_->elements;
    const HtmlDocument::Index::Element& self = elements[size_t(index_)];
    const int next = self.end;
    if (next >= int(elements.size()) || elements[size_t(next)].parent != self.parent)
        return std::nullopt;
    return HtmlElement(document_, next);
}

int HtmlElement::descendantCount() const {
    return document_->index_->elements[size_t(index_)].end - index_ - 1;
}

std::optional<std::string_view> HtmlDocument::leadingText(int element) const {
    const Index::Element& e = index_->elements[size_t(element)];
    switch (e.tag) {
    case MyHTML_TAG_SCRIPT:
    case MyHTML_TAG_STYLE:
    case MyHTML_TAG_NOSCRIPT:
    case MyHTML_TAG_TEMPLATE:
    case MyHTML_TAG_TEXTAREA:
    case MyHTML_TAG_TITLE:
        return std::nullopt;
    default:
        break;
    }
    myhtml_tree_node_t* child = myhtml_node_child(e.node);
    if (!child || myhtml_node_tag_id(child) != MyHTML_TAG__TEXT)
        return std::nullopt;
    size_t length = 0;
    const char* data = myhtml_node_text(child, &length);
    if (!data || std::all_of(data, data + length, isAsciiSpace))
        return std::nullopt;
    return std::string_view(data, length);
}

// The range starts after the element, so it is never its own result. It limits the matches, not
// their ancestors: for "div a" the div may lie outside this element.
std::optional<HtmlElement> HtmlElement::querySelector(const CssSelector& selector) const {
    const int end = document_->index_->elements[static_cast<size_t>(index_)].end;
    const auto found = document_->first(selector, index_ + 1, end);
    return found ? std::optional(HtmlElement(document_, *found)) : std::nullopt;
}

std::vector<HtmlElement> HtmlElement::querySelectorAll(const CssSelector& selector) const {
    const int end = document_->index_->elements[static_cast<size_t>(index_)].end;
    std::vector<HtmlElement> result;
    for (int element : document_->all(selector, index_ + 1, end))
        result.push_back(HtmlElement(document_, element));
    return result;
}
