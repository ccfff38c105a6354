#pragma once

#include <QString>

// The steps of one page's fetch as the user follows them: the page's download, the
// company's language models, the rules.
struct FetchSteps {
    enum class State { waiting, running, done, skipped, failed };

    State page = State::waiting;
    State models = State::waiting;
    State rules = State::waiting;
    QString model; // the model asked now, or last, by the name the company gave it

    bool operator==(const FetchSteps&) const = default;
};
