/*
 * Writes a ticket's dates for display, with words from AppLocalizations and date and time forms
 * from its locale. age works on elapsed seconds, while dateTime and created go by calendar days:
 * they move the value into the zone of now, then let dayOf choose the wording. The caller passes
 * in the current time; the clock is not read here.
 */
#include "ticket_dates.h"

#include "core/l10n/app_localizations.h"

#include <QTimeZone>

namespace ticket_dates {

namespace {

bool isEnglish(const QLocale& locale) {
    return locale.language() == QLocale::English;
}

// English writes day, month and year without leading zeros ("5/3/2026"); the other
// languages their short date with the year in full ("24.12.2026").
QString shortDate(const QDate& date, const QLocale& locale) {
    if (isEnglish(locale))
        return locale.toString(date, QStringLiteral("d/M/yyyy"));
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // The check comes first because "yy" also matches inside "yyyy" and would double it there:
    // "dd.MM.yy" becomes "dd.MM.yyyy", while "dd/MM/yyyy" stays as it is.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(date, format);
}

// English writes hours and minutes with two digits each ("09:05"); the other languages
// their short time.
QString shortTime(const QTime& time, const QLocale& locale) {
    if (isEnglish(locale))
        return locale.toString(time, QStringLiteral("HH:mm"));
    return locale.toString(time, QLocale::ShortFormat);
}

enum class Day { today, yesterday, earlier };

Day dayOf(const QDate& date, const QDate& today) {
    if (date == today)
        return Day::today;
    // A date after today also ends up as earlier and is written out in full.
    return date == today.addDays(-1) ? Day::yesterday : Day::earlier;
}

} // namespace

QString age(const QDateTime& createdAt, const QDateTime& now, const AppLocalizations& texts) {
    // A clock running behind the service's makes a ticket "0 min ago", never negative.
    const qint64 seconds = std::max<qint64>(0, createdAt.secsTo(now));
    // Days are full 24-hour spans, not calendar days: a ticket made at 23:00 and seen at 01:00 is
    // 2 hours old, not from yesterday. 3540 seconds give 59 minutes, 5400 give 1 hour, and 172799
    // are still one day, shown as yesterday.
    const qint64 days = seconds / (24 * 60 * 60);
    if (days == 0) {
        const qint64 hours = seconds / (60 * 60);
        return hours > 0 ? texts.translatePlural(QStringLiteral("age_hours"), int(hours))
                         : texts.translatePlural(QStringLiteral("age_minutes"), int(seconds / 60));
    }
    if (days == 1)
        return texts.translate(QStringLiteral("yesterday"));
    if (days < 7)
        return texts.translatePlural(QStringLiteral("age_days"), int(days));
    return shortDate(createdAt.toTimeZone(now.timeZone()).date(), texts.locale());
}

QString dateTime(const QDateTime& value, const QDateTime& now, const AppLocalizations& texts) {
    // The zone must change before the date is taken: 23:30 UTC on 4 March is 00:30 on 5 March at
    // UTC+1, and so counts as today there on 5 March.
    const QDateTime shown = value.toTimeZone(now.timeZone());
    const QString time = shortTime(shown.time(), texts.locale());
    const AppLocalizations::Params at{{QStringLiteral("time"), time}};
    switch (dayOf(shown.date(), now.date())) {
    case Day::today:
        return texts.translate(QStringLiteral("today_at"), at);
    case Day::yesterday:
        return texts.translate(QStringLiteral("yesterday_at"), at);
    case Day::earlier:
        break;
    }
    return shortDate(shown.date(), texts.locale()) + QLatin1Char(' ') + time;
}

QString created(const QDateTime& value, const QDateTime& now, const AppLocalizations& texts) {
    const QDateTime shown = value.toTimeZone(now.timeZone());
    const QString time = shortTime(shown.time(), texts.locale());
    switch (dayOf(shown.date(), now.date())) {
    case Day::today:
        return texts.translate(QStringLiteral("created_today_at"),
                               {{QStringLiteral("time"), time}});
    case Day::yesterday:
        return texts.translate(QStringLiteral("created_yesterday_at"),
                               {{QStringLiteral("time"), time}});
    case Day::earlier:
        break;
    }
    return texts.translate(QStringLiteral("created"),
                           {{QStringLiteral("date"), shortDate(shown.date(), texts.locale())},
                            {QStringLiteral("time"), time}});
}

} // namespace ticket_dates
