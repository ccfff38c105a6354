#pragma once

#include "extract/json.h"

#include <cstddef>
#include <stdexcept>
#include <string_view>

// JSON read from outside (pages, answers) nests at most this many arrays and objects;
// the code that walks a value recursively (its texts, copies, dump()) relies on it
// for its stack.
inline constexpr int maxJsonDepth = 64;

// A JSON text that nests arrays and objects deeper than maxJsonDepth.
class JsonTooDeep : public std::runtime_error {
public:
    JsonTooDeep();
};

// The value of `text`. Throws Json::parse_error when the text is not JSON, and
// JsonTooDeep, before anything is built, when it nests too deeply.
Json parseJson(std::string_view text);

// The same without exceptions: a discarded value (Json::is_discarded) for either.
Json parseJsonOrDiscarded(std::string_view text);

// Calls `onBracket(at)` for each bracket ([ ] { }) of `text` that stands outside
// JSON strings, from `from` on, until it returns true: the position it stopped
// at, or npos. One pass, and nothing is built.
template <typename OnBracket>
std::size_t findBracket(std::string_view text, std::size_t from, OnBracket&& onBracket) {
    bool inString = false;
    for (std::size_t at = from; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if ((c == '{' || c == '}' || c == '[' || c == ']') && onBracket(at)) {
            return at;
        }
    }
    return std::string_view::npos;
}
