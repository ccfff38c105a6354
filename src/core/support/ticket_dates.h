#pragma once

#include <QDateTime>
#include <QString>

class AppLocalizations;

// How ticket screens write dates, in the words and the date and time forms of the
// screen's language. Times are shown in the zone of `now`.
namespace ticket_dates {

// A card's age of a ticket in whole units: "3h ago", "0m ago", "Yesterday", "4d ago",
// then the date.
QString age(const QDateTime& createdAt, const QDateTime& now, const AppLocalizations& texts);

// A message's date and time: "Today at 09:05", "Yesterday at 09:05", else the date
// and the time.
QString dateTime(const QDateTime& value, const QDateTime& now, const AppLocalizations& texts);

// The ticket's line of when it was created: "Created Today at 09:05", "Created
// Yesterday at 09:05" or "Created 5/3/2026 09:05", as each language says it.
QString created(const QDateTime& value, const QDateTime& now, const AppLocalizations& texts);

} // namespace ticket_dates
