#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>

// Reading a page went past its deadline and stopped.
class ReadingTimedOut : public std::runtime_error {
public:
    ReadingTimedOut()
        : std::runtime_error("reading the page went past its deadline") {}
};

// The time by which reading a page must end, or none. Reading checks it between
// steps and stops with ReadingTimedOut once it has passed: a page read on a worker
// thread that nobody waits for any more ends soon.
class ReadingDeadline {
public:
    using Clock = std::chrono::steady_clock;

    static ReadingDeadline none() { return ReadingDeadline(); }
    static ReadingDeadline after(Clock::duration budget) {
        return ReadingDeadline(Clock::now() + budget);
    }

    bool passed() const { return at_ && Clock::now() >= *at_; }
    void check() const {
        if (passed())
            throw ReadingTimedOut();
    }

private:
    ReadingDeadline() = default;
    explicit ReadingDeadline(Clock::time_point at)
        : at_(at) {}

    std::optional<Clock::time_point> at_;
};
