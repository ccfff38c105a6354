/*
 * Checks how support tickets are read from the service's JSON and how their values and dates are
 * shown. Reading is lenient about members that are absent and texts that are unknown, which get
 * defaults, but a member of the wrong type fails the whole record. Status, category and priority
 * become enum values that lead to a translated name. The date tests pass in the current time and
 * the language, so their results do not hang on the machine's clock or locale.
 */
#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "core/support/support_ticket.h"
#include "core/support/ticket_dates.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(SupportTicket, ReadsTheServiceAnswerWithItsFallBacks) {
    // The first ticket has its members filled in and the second almost none, which shows the
    // fallbacks. Identifiers come as "_id" or "id", as numbers or text.
    const Json answer = Json::parse(R"({"tickets": [
        {"_id": 77, "ticketNumber": 1042, "companyId": {"name": "Demo", "displayName": "Demo Ltd"},
         "userId": {"name": "Ann", "email": "ann@demo.test"}, "category": "feature_request",
         "priority": "high", "subject": "Export", "status": "waiting_customer",
         "createdAt": "2024-03-05T09:05:00Z", "resolvedAt": null,
         "messages": [{"id": "m1", "senderId": {"_id": "u1", "name": "Ann"}, "content": "Please",
                       "createdAt": "2024-03-05T09:05:00.250Z"},
                      {"id": "m2", "senderRole": "user", "isStaff": true, "content": "Done"}]},
        {"id": "t2", "status": "reopened", "category": "sales", "priority": "urgent"}]})");
    const QList<SupportTicket> tickets = ticketsFromAnswer(answer);
    ASSERT_EQ(tickets.size(), 2);

    const SupportTicket& first = tickets[0];
    EXPECT_EQ(first.id, "77");
    // A number on the wire, text in the ticket.
    EXPECT_EQ(first.ticketNumber, "1042");
    // The display name is preferred to the plain name.
    EXPECT_EQ(first.companyName, "Demo Ltd");
    EXPECT_EQ(first.userEmail, "ann@demo.test");
    EXPECT_EQ(first.category, TicketCategory::featureRequest);
    EXPECT_EQ(first.priority, TicketPriority::high);
    EXPECT_EQ(first.status, TicketStatus::waitingCustomer);
    EXPECT_EQ(first.createdAt, QDateTime(QDate(2024, 3, 5), QTime(9, 5), Qt::UTC));
    EXPECT_FALSE(first.resolvedAt);
    // The answer names no source, so this is the default.
    EXPECT_EQ(first.source, "desktop");
    EXPECT_EQ(first.initialMessage(), "Please");
    ASSERT_EQ(first.messages.size(), 2);
    EXPECT_EQ(first.messages[0].senderId, "u1");
    EXPECT_EQ(first.messages[0].senderName, "Ann");
    EXPECT_FALSE(first.messages[0].isFromSupport());
    EXPECT_TRUE(first.messages[1].isFromSupport()) << "isStaff outweighs the role";

    // Texts naming no known value, and a ticket without messages.
    const SupportTicket& second = tickets[1];
    // "reopened", "sales" and "urgent" are texts of the right type, so they fall back instead of
    // failing the ticket.
    EXPECT_EQ(second.status, TicketStatus::open);
    EXPECT_EQ(second.category, TicketCategory::general);
    EXPECT_EQ(second.priority, TicketPriority::medium);
    EXPECT_TRUE(second.messages.isEmpty());
    EXPECT_EQ(second.initialMessage(), "");
    // Absent stays empty as an optional, unlike the first message above, which becomes an empty
    // text.
    EXPECT_FALSE(second.companyName);

    // An answer without the list counts as no tickets; a list of the wrong type throws, as a later
    // test shows.
    EXPECT_TRUE(ticketsFromAnswer(Json::object()).isEmpty());
}

TEST(SupportTicket, ReadsEachFormOfAMessagesSender) {
    struct Case {
        const char* json;
        std::optional<QString> id, name, role;
    };
    // The flat "userId" wins over the object in "senderId", so the first id is "12" and not "x". A
    // sender object without an id gives an empty text, but no sender at all gives no value. The
    // role falls back to "user".
    const Case cases[] = {
        {R"({"userId": 12, "userName": "Ann", "senderId": {"id": "x"}})", "12", "Ann", "user"},
        {R"({"senderId": {"id": "s1", "name": "Support"}, "senderRole": "superadmin"})", "s1",
         "Support", "superadmin"},
        {R"({"senderId": {"name": "Nobody"}})", "", "Nobody", "user"},
        {R"({"senderId": "s9", "senderName": "Bob", "senderRole": "admin"})", "s9", "Bob", "admin"},
        {R"({"isStaff": false})", std::nullopt, std::nullopt, "user"},
    };
    for (const Case& c : cases) {
        const TicketMessage message = TicketMessage::fromJson(Json::parse(c.json));
        EXPECT_EQ(message.senderId, c.id) << c.json;
        EXPECT_EQ(message.senderName, c.name) << c.json;
        EXPECT_EQ(message.senderRole, c.role) << c.json;
    }
}

TEST(SupportTicket, AWronglyTypedMemberFailsTheWholeRecord) {
    // One wrong member in each record, also deep inside a message. "yesterday" is text but no
    // date, and 1700000000 is a number where date text is expected; neither is passed over as
    // missing.
    const char* const records[] = {
        R"({"subject": 5})",
        R"({"status": ["open"]})",
        R"({"messages": {"content": "hi"}})",
        R"({"messages": [{"content": 3}]})",
        R"({"messages": ["hi"]})",
        R"({"createdAt": "yesterday"})",
        R"({"updatedAt": 1700000000})",
        R"({"userId": {"email": false}})",
        R"("a ticket")",
    };
    for (const char* record : records)
        EXPECT_THROW(SupportTicket::fromJson(Json::parse(record)), Failure) << record;
    EXPECT_THROW(ticketsFromAnswer(Json::parse(R"({"tickets": {}})")), Failure);
    // The constructor makes a JSON string of this text and does not parse it, so the function is
    // given a string where it needs an object.
    EXPECT_THROW(ticketsFromAnswer(Json(R"({"tickets": [)")), Failure); // a body that is not JSON
}

TEST(SupportTicket, ValuesKeepTheirWireTextsAndNames) {
    // An unknown text would come back as the default, so a value whose text is not read back shows
    // up as a mismatch.
    for (TicketStatus status : tickets::statuses())
        EXPECT_EQ(tickets::statusFromString(tickets::wireText(status)), status);
    for (TicketCategory category : tickets::categories())
        EXPECT_EQ(tickets::categoryFromString(tickets::wireText(category)), category);
    // Spelled out because the round trip above would still pass if writing and reading changed
    // together.
    EXPECT_EQ(tickets::wireText(TicketStatus::inProgress), "in_progress");
    EXPECT_EQ(tickets::wireText(TicketCategory::bugReport), "bug_report");
    // Names in the screen's language; a status reads like its filter chip.
    const AppLocalizations german(QLocale(QStringLiteral("de")));
    EXPECT_EQ(german.translate(tickets::textKey(TicketStatus::waitingCustomer)),
              german.filterAwaitingReply());
    EXPECT_EQ(german.translate(tickets::textKey(TicketStatus::closed)), "Geschlossen");
    EXPECT_EQ(german.translate(tickets::textKey(TicketCategory::technical)), "Technisches Problem");
    EXPECT_EQ(german.translate(tickets::textKey(TicketPriority::low)), "Niedrig");
    EXPECT_EQ(
        AppLocalizations(QLocale::English).translate(tickets::textKey(TicketCategory::general)),
        "General Question");
}

TEST(TicketDates, AgeCountsWholeUnitsInTheScreensLanguage) {
    const QDateTime now(QDate(2024, 3, 20), QTime(12, 0), Qt::UTC);
    // Units are cut, not rounded: 90 minutes are "1h" and 30 seconds "0m". 26 hours before noon on
    // 20 March is 10:00 on the 19th, hence "Yesterday". Eight days ago is written as a date, 12
    // March. The negative case lies ten minutes ahead, as when two clocks differ, and counts as
    // zero.
    const struct {
        const char* language;
        qint64 secondsAgo;
        const char* expected;
    } cases[] = {{"en", 30, "0m ago"},
                 {"en", 59 * 60, "59m ago"},
                 {"en", 90 * 60, "1h ago"},
                 {"en", 26 * 3600, "Yesterday"},
                 {"en", 6 * 86400, "6d ago"},
                 {"en", 8 * 86400, "12/3/2024"},
                 {"en", -600, "0m ago"},
                 {"de", 90 * 60, "vor 1 Std."},
                 {"de", 3 * 86400, "vor 3 Tagen"},
                 {"de", 8 * 86400, "12.03.2024"},
                 {"fr", 2 * 86400, "il y a 2 jours"},
                 {"fr", 8 * 86400, "12/03/2024"},
                 {"pl", 5 * 86400, "5 dni temu"},
                 {"es", 26 * 3600, "Ayer"}};
    for (const auto& c : cases)
        EXPECT_EQ(ticket_dates::age(now.addSecs(-c.secondsAgo), now,
                                    AppLocalizations(QLocale(QString::fromLatin1(c.language)))),
                  QString::fromUtf8(c.expected))
            << c.language << " " << c.secondsAgo;
}

TEST(TicketDates, DatesAreWrittenInTheViewersZoneAndLanguage) {
    // Half past eleven at night in UTC is already the next day an hour east of it.
    const QDateTime now(QDate(2024, 3, 6), QTime(8, 0), Qt::OffsetFromUTC, 3600);
    // Keeps the offset written in the text, so a sample can be in another zone than the viewer.
    const auto at = [](const char* iso) {
        return QDateTime::fromString(QLatin1String(iso), Qt::ISODate);
    };
    const AppLocalizations german(QLocale(QStringLiteral("de")));
    // 23:30 UTC on the 5th is 00:30 on the 6th for this viewer. The day has to be compared after
    // the conversion, or this would read as yesterday.
    EXPECT_EQ(ticket_dates::dateTime(at("2024-03-05T23:30:00Z"), now, german), "Heute um 00:30");
    EXPECT_EQ(ticket_dates::dateTime(at("2024-03-05T08:05:00+01:00"), now, german),
              "Gestern um 08:05");
    // Only today and yesterday have a word; two days back the date is written out.
    EXPECT_EQ(ticket_dates::dateTime(at("2024-03-04T09:05:00+01:00"), now, german),
              "04.03.2024 09:05");
    // English writes two-digit hours and minutes and the day before the month.
    const AppLocalizations english(QLocale::English);
    EXPECT_EQ(ticket_dates::dateTime(at("2024-03-06T09:05:00+01:00"), now, english),
              "Today at 09:05");
    EXPECT_EQ(ticket_dates::dateTime(at("2024-03-04T21:05:00+01:00"), now, english),
              "4/3/2024 21:05");
    // The creation line is one sentence in each language, the day phrase inside it.
    const struct {
        const char* language;
        const char* iso;
        const char* expected;
    } created[] = {
        {"fr", "2024-03-06T07:15:00+01:00", "Créé aujourd'hui à 07:15"},
        {"fr", "2024-03-04T09:05:00+01:00", "Créé le 04/03/2024 à 09:05"},
        {"de", "2024-03-05T08:05:00+01:00", "Gestern um 08:05 erstellt"},
        {"de", "2024-03-04T09:05:00+01:00", "Erstellt am 04.03.2024 um 09:05"},
        {"es", "2024-03-04T09:05:00+01:00", "Creado el 4/3/2024, 9:05"},
        {"es", "2024-03-06T01:05:00+01:00", "Creado hoy, 1:05"},
        {"pl", "2024-03-06T07:15:00+01:00", "Utworzono dzisiaj o 07:15"},
        {"en", "2024-03-04T09:05:00+01:00", "Created 4/3/2024 09:05"},
        {"en", "2024-03-06T07:15:00+01:00", "Created Today at 07:15"},
    };
    // The Spanish lines write the hour without a leading zero, 9:05, where the others have 09:05.
    // The expected texts are read as UTF-8 for their accents.
    for (const auto& c : created)
        EXPECT_EQ(ticket_dates::created(at(c.iso), now,
                                        AppLocalizations(QLocale(QString::fromLatin1(c.language)))),
                  QString::fromUtf8(c.expected))
            << c.language << " " << c.iso;
}

} // namespace
