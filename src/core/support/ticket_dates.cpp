/*
 * Writes a moment as text relative to a given now, either as a short age or as a day with a time.
 * Neither function reads the clock, so the same arguments give the same text. Both fall back to a
 * numeric date for older moments.
 */
#include "ticket_dates.h"

#include <QTimeZone>

namespace ticket_dates {

namespace {

QString dayMonthYear(const QDate& date) {
    return QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
}

} // namespace

QString age(const QDateTime& createdAt, const QDateTime& now) {
    // A clock running behind the service's makes a ticket "0m ago", never negative.
    const qint64 seconds = std::max<qint64>(0, createdAt.secsTo(now));
    // Counts full spans of 24 hours, not calendar days: 23 hours gives "23h ago" even across
    // midnight, and 24 up to just under 48 hours gives "Yesterday".
    const qint64 days = seconds / (24 * 60 * 60);
    if (days == 0) {
        const qint64 hours = seconds / (60 * 60);
        return hours > 0 ? QStringLiteral("%1h ago").arg(hours)
                         : QStringLiteral("%1m ago").arg(seconds / 60);
    }
    if (days == 1)
        return QStringLiteral("Yesterday");
    if (days < 7)
        return QStringLiteral("%1d ago").arg(days);
    return dayMonthYear(createdAt.toTimeZone(now.timeZone()).date());
}

QString dateTime(const QDateTime& value, const QDateTime& now, const QString& todayAt,
                 const QString& yesterdayAt) {
    // Converted first, so that the day comparisons below use calendar days in now's zone.
    const QDateTime shown = value.toTimeZone(now.timeZone());
    const QString time = shown.time().toString(QStringLiteral("HH:mm"));
    const QDate today = now.date();
    if (shown.date() == today)
        return todayAt + QLatin1Char(' ') + time;
    if (shown.date() == today.addDays(-1))
        return yesterdayAt + QLatin1Char(' ') + time;
    return dayMonthYear(shown.date()) + QLatin1Char(' ') + time;
}

} // namespace ticket_dates
