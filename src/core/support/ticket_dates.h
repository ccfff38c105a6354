#pragma once

#include <QDateTime>
#include <QString>

// How ticket screens write dates. Times are shown in the zone of `now`.
namespace ticket_dates {

// A card's age of a ticket in whole units: "3h ago", "0m ago", "Yesterday", "4d ago",
// then the date as day/month/year without leading zeros. The same English texts in
// every language.
QString age(const QDateTime& createdAt, const QDateTime& now);

// A message's date and time: "<todayAt> 09:05", "<yesterdayAt> 09:05" or "5/3/2024 09:05".
QString dateTime(const QDateTime& value, const QDateTime& now, const QString& todayAt,
                 const QString& yesterdayAt);

} // namespace ticket_dates
