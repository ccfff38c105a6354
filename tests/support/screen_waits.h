#pragma once

#include "ui/shell/navigator.h"
#include "ui/shell/routes.h"
#include "ui/widgets/spinner.h"

#include <QTest>

// Waits until the sign-in screen is up with nothing left loading, so that no request
// is still under way when a test ends.
inline bool waitForSettledSignIn(const Navigator& navigator, int milliseconds = 10'000) {
    return QTest::qWaitFor(
        [&] {
            if (navigator.currentRoute() != routes::login)
                return false;
            const auto spinners = navigator.currentScreen()->findChildren<Spinner*>();
            return std::none_of(spinners.begin(), spinners.end(),
                                [](const Spinner* spinner) { return !spinner->isHidden(); });
        },
        milliseconds);
}
