/*
 * Turns the text form of a fault, as given to --fault, into a Fault. A single part that is unknown
 * or out of range rejects the whole text, so a fault is never half applied.
 */
#include "fault.h"

#include <QStringList>

std::optional<Fault> Fault::parse(const QString& written) {
    Fault fault;
    for (const QString& part : written.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = part.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = part.section(QLatin1Char('='), 1).trimmed();
        bool ok = true;
        if (name == QLatin1String("malformed") && value.isEmpty())
            fault.malformed = true;
        else if (name == QLatin1String("drop") && value.isEmpty())
            fault.drop = true;
        else if (name == QLatin1String("hold") && value.isEmpty())
            fault.hold = true;
        else if (name == QLatin1String("status"))
            fault.status = value.toInt(&ok);
        else if (name == QLatin1String("delay"))
            fault.delayMs = value.toInt(&ok);
        else
            return std::nullopt;
        // A failed toInt() yields 0, which would pass for "no status"; hence `ok`: "status=abc" is
        // refused, "status=0" accepted.
        if (!ok || fault.delayMs < 0 || fault.delayMs > 600'000 ||
            (fault.status != 0 && (fault.status < 100 || fault.status > 599)))
            return std::nullopt;
    }
    return fault;
}
