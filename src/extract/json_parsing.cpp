#include "json_parsing.h"

namespace {

// One pass over the brackets outside strings: exact for any text the parser accepts,
// and a text it refuses is refused either way.
bool nestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxJsonDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

JsonTooDeep::JsonTooDeep()
    : std::runtime_error("the answer is nested too deeply") {}

Json parseJson(std::string_view text) {
    if (nestsTooDeeply(text))
        throw JsonTooDeep();
    return Json::parse(text);
}

Json parseJsonOrDiscarded(std::string_view text) {
    if (nestsTooDeeply(text))
        return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}
