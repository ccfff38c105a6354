/*
 * Picks the translated sentence for a failed download by its reason and fills in the figure where
 * the reason has one.
 */
#include "page_unreadable.h"

std::optional<QString> PageUnreadable::describedIn(const AppLocalizations& texts) const {
    const QString figure = texts.locale().toString(figure_);
    switch (reason_) {
    case Reason::timedOut:
        return texts.translate(QStringLiteral("page_timed_out"),
                               {{QStringLiteral("seconds"), figure}});
    case Reason::tooLarge:
        return texts.translate(QStringLiteral("page_too_large"),
                               {{QStringLiteral("megabytes"), figure}});
    // A status is a code, not a quantity, so it skips the locale's number format, which would
    // write 1.5 seconds as "1,5" in German.
    case Reason::status:
        return texts.translate(QStringLiteral("page_answered_status"),
                               {{QStringLiteral("status"), QString::number(figure_)}});
    case Reason::notAnAddress:
    case Reason::unreachable:
        break;
    }
    return texts.translate(QStringLiteral("page_unreachable"));
}
