#pragma once

#include "core/errors/failure.h"

// A product page that could not be downloaded, and why: the screens tell the user
// what became of the page from the reason and its figure, the message is for logs.
class PageUnreadable : public Failure {
public:
    enum class Reason { notAnAddress, unreachable, timedOut, tooLarge, status };

    // `figure` is the time limit in seconds (timedOut), the size limit in megabytes
    // (tooLarge) or the status the page answered (status).
    PageUnreadable(Reason reason, const QString& message, double figure = 0)
        : Failure(message)
        , reason_(reason)
        , figure_(figure) {}

    std::optional<QString> describedIn(const AppLocalizations& texts) const override;
    Reason reason() const { return reason_; }
    double figure() const { return figure_; }

private:
    Reason reason_;
    double figure_;
};
