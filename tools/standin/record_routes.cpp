// What clients send: products for the company's CRM, feedback, analytics
// events and error reports. All are kept for tests to read back.

#include "http_replies.h"
#include "standin_server.h"

using namespace replies;

namespace {

// The label of the first required, visible field without a default that the product lacks.
QString missingRequiredField(const Json& fields, const Json& product) {
    for (const Json& field : fields) {
        // A field is passed over unless it is marked required. When "visible" is absent the field
        // counts as visible; a hidden one is not demanded. A default exempts the field even if the
        // default is null. The name must be a string because the next step uses it as a key.
        if (field.value("required", false) != true || field.value("visible", true) == false ||
            field.contains("defaultValue") || !field.value("name", Json()).is_string())
            continue;
        const Json value = product.value(field["name"].get<std::string>(), Json());
        // Null, absent and "" count as missing. 0, false and a string of blanks count as filled
        // in.
        if (value.is_null() || (value.is_string() && value.get<std::string>().empty()))
            return QString::fromStdString(field.value("label", field["name"]).get<std::string>());
    }
    return {};
}

} // namespace

// Each route checks the body before it calls records_.add, so a refused request leaves no record.
// What is stored is the client's JSON as sent, filed under a kind, the company and the user.
void StandinServer::addRecordRoutes() {
    serveSignedIn(
        "/api/products", Method::Post, [this](const User& user, const QHttpServerRequest& request) {
            const Json product = body(request);
            // Has to come before the field check, which calls value() on the product and would
            // throw for an array or a string.
            if (!product.is_object())
                return refuse(Status::BadRequest, "The product must be a JSON object");
            if (accounts_.crmConnectionOf(user.companyId).is_null())
                return refuse(Status::BadRequest, "No CRM is configured for your company");
            // Reports one field at a time: a product lacking two gets the second message after the
            // first is corrected.
            const QString missing =
                missingRequiredField(accounts_.fieldsOf(user.companyId), product);
            if (!missing.isEmpty()) {
                const std::string message = "Missing required field: " + missing.toStdString();
                // 422 sets a product with missing fields apart from the 400 of a malformed body or
                // an unconfigured CRM.
                return json(Json{{"message", message}}, Status::UnprocessableEntity);
            }
            const qint64 id =
                records_.add(QStringLiteral("products"), user.companyId, user.id, product, now());
            // The id goes into a copy for the answer, so the stored product stays as sent. An "id"
            // from the client is overwritten in the answer.
            Json created = product;
            created["id"] = id;
            return json(Json{{"success", true}, {"product", std::move(created)}}, Status::Created);
        });
    serveSignedIn(
        "/api/feedback", Method::Post, [this](const User& user, const QHttpServerRequest& request) {
            const Json feedback = body(request);
            const Json rating = feedback.is_object() ? feedback.value("rating", Json()) : Json();
            // The type is tested first, so get<int>() is not called on a string or null. 1 and 5
            // are accepted; 0, 6, 4.5 and "4" are refused.
            if (!rating.is_number_integer() || rating.get<int>() < 1 || rating.get<int>() > 5)
                return refuse(Status::BadRequest, "The rating must be a whole number from 1 to 5");
            records_.add(QStringLiteral("feedback"), user.companyId, user.id, feedback, now());
            return json(Json{{"success", true}, {"message", "Thank you for your feedback"}});
        });
    serveSignedIn("/api/analytics/track", Method::Post,
                  [this](const User& user, const QHttpServerRequest& request) {
                      const Json event = body(request);
                      // Just the name is checked; the event's other members are stored unexamined.
                      if (!event.is_object() || !event.value("event", Json()).is_string())
                          return refuse(Status::BadRequest, "An event needs a name");
                      records_.add(QStringLiteral("analytics"), user.companyId, user.id, event,
                                   now());
                      return json(Json{{"success", true}});
                  });
    serveSignedIn("/api/error-reports", Method::Post,
                  [this](const User& user, const QHttpServerRequest& request) {
                      const Json input = body(request);
                      if (!input.is_object() || !input.value("errors", Json()).is_array())
                          return refuse(Status::BadRequest, "Error reports come as a list");
                      // Each report becomes a record of its own, whatever its shape. An empty list
                      // is accepted and answered with "received": 0.
                      for (const Json& report : input["errors"])
                          records_.add(QStringLiteral("error-reports"), user.companyId, user.id,
                                       report, now());
                      return json(Json{{"success", true}, {"received", input["errors"].size()}});
                  });
}
