#include "json_parsing.h"

namespace {

// One pass over the brackets outside strings: exact for any text the parser accepts,
// and a text it refuses is refused either way.
bool nestsTooDeeply(std::string_view text) {
    int depth = 0;
    return findBracket(text, 0, [&](std::size_t at) {
               if (text[at] == '[' || text[at] == '{')
                   return ++depth > maxJsonDepth;
               --depth;
               return false;
           }) != std::string_view::npos;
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
