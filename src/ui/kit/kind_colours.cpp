/*
 * Picks the colours and icon name for a kind of message from the scheme current at the call; a
 * result that is kept does not follow a theme change.
 */
#include "kind_colours.h"

#include "ui/theme/app_theme.h"

KindColours kindColours(ScreenContext::Kind kind) {
    const ColorScheme& s = app_theme::currentScheme();
    const auto colour = [](Argb argb) { return QColor::fromRgba(argb); };
    switch (kind) {
    case ScreenContext::Kind::success:
        return {colour(s.success), colour(s.onSuccess), colour(s.success), colour(s.onSuccess),
                QStringLiteral("check_circle")};
    case ScreenContext::Kind::warning:
        // Here box and accent differ: the box takes the container pair, the accent the plain
        // warning pair.
        return {colour(s.warningContainer), colour(s.onWarningContainer), colour(s.warning),
                colour(s.onWarning), QStringLiteral("warning")};
    case ScreenContext::Kind::error:
        return {colour(s.error), colour(s.onError), colour(s.error), colour(s.onError),
                QStringLiteral("error")};
    case ScreenContext::Kind::info:
        // Leaves the switch so that the return below also covers a value outside the enumerators.
        break;
    }
    return {colour(s.inverseSurface), colour(s.onInverseSurface), colour(s.primary),
            colour(s.onPrimary), QStringLiteral("info")};
}
