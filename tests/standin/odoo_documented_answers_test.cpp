// The stand-in's Odoo against the request and answer pairs that Odoo documents and
// tests (JSON-2's external API, its webjson2 tests, the two-factor tests, the version
// routes), sent as any client sends them: raw HTTP, not through our client.

#include "standin_fixture.h"

namespace {

// One HTTP answer, copied out of its reply so that it outlives the reply object. json() parses
// with exceptions off: a body that is not JSON, such as an HTML page, gives a discarded value on
// which contains() is false, instead of ending the test with a parse error.
struct Exchange {
    // Stays 0 when the reply carries no HTTP status, for instance when no connection was made, so
    // comparisons with a real status then fail.
    int status = 0;
    QByteArray contentType;
    QByteArray wwwAuthenticate;
    QByteArray body;
    Json json() const { return Json::parse(body.toStdString(), nullptr, false); }
};

// json2() and rpc() only build the headers and the envelope of their protocol; both go through
// send(), which blocks until the answer is there. Tests can therefore use the ids from one answer
// in the next request.
class OdooDocumentedAnswers : public StandinTest {
protected:
    // Runs also when an ASSERT ended the test early, so a test that switched the server to 17.0
    // does not leave that version behind.
    void TearDown() override { server->setOdooVersion(QStringLiteral("19.0")); }

    // Sends one request and waits for its answer. Refusals come back like successes, with their
    // status and body, for the caller to judge.
    Exchange send(const QByteArray& method, const QString& path,
                  const QList<std::pair<QByteArray, QByteArray>>& headers,
                  const QByteArray& body = {}) {
        // The path is appended as it stands, so it has to begin with a slash.
        QNetworkRequest request(url(QStringLiteral("/odoo") + path));
        for (const auto& [name, value] : headers)
            request.setRawHeader(name, value);
        // The verb is passed as text, so GET and POST share this one call. The reply belongs to
        // the unique_ptr, and all that is needed from it is copied out before it goes.
        std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body));
        // The spy has to be there before the event loop runs again, or the signal could pass
        // unseen; wait() below runs that loop.
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // An EXPECT, because ASSERT macros need a function returning void. After ten seconds
        // without an answer the failure is recorded and whatever the reply holds is still
        // returned.
        EXPECT_TRUE(finished.wait(10'000));
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->rawHeader("Content-Type"), reply->rawHeader("WWW-Authenticate"),
                reply->readAll()};
    }
    // POST /json/2/<model>/<method> with the headers of the documentation.
    Exchange json2(const QString& modelMethod, const Json& body,
                   const QByteArray& key = "demo-admin-odoo-key",
                   const QByteArray& database = "demo",
                   const QByteArray& contentType = "application/json; charset=utf-8") {
        QList<std::pair<QByteArray, QByteArray>> headers = {{"Content-Type", contentType},
                                                            {"X-Odoo-Database", database}};
        // An empty key leaves the header out altogether, which is a different case from sending a
        // wrong key.
        if (!key.isEmpty())
            headers.append({"Authorization", "bearer " + key});
        return send("POST", QStringLiteral("/json/2/") + modelMethod, headers,
                    QByteArray::fromStdString(body.dump()));
    }
    // A JSON-RPC "call" of a route or of /jsonrpc.
    Json rpc(const QString& path, const Json& params) {
        // The id can be the same for each call: one request carries one call, and the id in the
        // answer is not looked at.
        const Json body{{"jsonrpc", "2.0"}, {"method", "call"}, {"params", params}, {"id", 1}};
        const Exchange answer = send("POST", path, {{"Content-Type", "application/json"}},
                                     QByteArray::fromStdString(body.dump()));
        // Holds for refused calls too, since JSON-RPC reports them in the body. Callers tell the
        // two apart by "result" and "error".
        EXPECT_EQ(answer.status, 200) << path.toStdString();
        return answer.json();
    }
};

TEST_F(OdooDocumentedAnswers, Json2RefusalsAsOdoosTestsAssertThem) {
    const struct {
        const char* name;
        // The requests are sent while the table is being filled, row by row, before the loop
        // starts. A timeout in send() is therefore reported without the row's name.
        Exchange answer;
        int status;
        // Null is not the same as empty: with null the answer must still be a JSON error with its
        // five members, only its name is not compared.
        const char* errorName; // empty: an HTML page
        const char* message;
    } cases[] = {
        {"no Authorization header", json2("res.users/context_get", Json::object(), ""), 401,
         "werkzeug.exceptions.Unauthorized",
         "User not authenticated, use an API Key with a Bearer Authorization header."},
        {"a wrong key", json2("res.users/context_get", Json::object(), "nope"), 401,
         "werkzeug.exceptions.Unauthorized", "Invalid apikey"},
        {"a body that is not JSON",
         send("POST", QStringLiteral("/json/2/res.users/context_get"),
              {{"Content-Type", "application/json"},
               {"Authorization", "bearer demo-admin-odoo-key"},
               {"X-Odoo-Database", "demo"}},
              "{not json"),
         400, "werkzeug.exceptions.BadRequest", nullptr},
        {"a wrong content type",
         json2("res.users/context_get", Json::object(), "demo-admin-odoo-key", "demo",
               "text/plain"),
         415, "", nullptr},
        {"a missing argument", json2("res.users/search", Json::object()), 422, nullptr,
         "missing a required argument: 'domain'"},
        {"ids given to create",
         json2("res.users/create", Json{{"ids", {1}}, {"vals_list", Json::array()}}), 422, nullptr,
         "cannot call res.users.create with ids"},
        {"no access",
         json2("product.attribute/create", Json{{"vals_list", {{{"name", "Size"}}}}},
               "demo-user-odoo-key"),
         403, "odoo.exceptions.AccessError", nullptr},
        {"a domain naming an unknown field",
         json2("product.template/search_read", Json{{"domain", {{"nope", "=", 1}}}}), 500,
         "builtins.ValueError", nullptr},
        {"no method",
         send("POST", QStringLiteral("/json/2/res.users"),
              {{"Content-Type", "application/json"},
               {"Authorization", "bearer demo-admin-odoo-key"}},
              "{}"),
         404, nullptr, "Did you mean POST /json/2/<model>/<method>?"},
        {"an unknown database",
         json2("res.users/context_get", Json::object(), "demo-admin-odoo-key", "nope"), 404, "",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.answer.status, c.status);
        // The null check has to come first: a QByteArray made from a null pointer is empty as
        // well, so rows without a stated name would be taken for HTML pages.
        if (c.errorName && QByteArray(c.errorName).isEmpty()) {
            // Only the start is compared, as a charset may follow the type.
            EXPECT_TRUE(c.answer.contentType.startsWith("text/html"))
                << c.answer.contentType.data();
            continue;
        }
        const Json error = c.answer.json();
        for (const char* member : {"name", "message", "arguments", "context", "debug"})
            EXPECT_TRUE(error.contains(member)) << member;
        if (c.errorName) {
            // A missing member reads as an empty string here, which equals none of the names
            // stated in the table.
            EXPECT_EQ(error.value("name", ""), c.errorName);
        }
        if (c.message) {
            EXPECT_EQ(error.value("message", ""), c.message);
        }
    }
    // Tied to the position in the table: row 0 is the request without a key, so a row put before
    // it would break this check.
    EXPECT_EQ(cases[0].answer.wwwAuthenticate, "bearer");
}

// The documented save of a product with two attributes and four variant references.
TEST_F(OdooDocumentedAnswers, Json2SavesAProductWithVariants) {
    const Exchange context = json2("res.users/context_get", Json::object());
    ASSERT_EQ(context.status, 200);
    EXPECT_TRUE(context.json()["uid"].is_number_integer());
    EXPECT_EQ(
        json2("product.attribute/search_read",
              Json::parse(
                  R"({"domain": [["name", "=", "Shoe size"]], "fields": ["name"], "limit": 1})"))
            .json(),
        Json::array());
    // From here each step needs the ids of the one before: the attribute for its values, both for
    // the template, the template for its variants.
    const Json size =
        json2("product.attribute/create", Json::parse(R"({"vals_list": [{"name": "Shoe size"}]})"))
            .json();
    ASSERT_TRUE(size.is_array() && size.size() == 1) << size.dump(); // a list, also for one record
    const Json value = json2("product.attribute.value/create",
                             Json{{"vals_list",
                                   {{{"attribute_id", size[0]}, {"name", "40"}},
                                    {{"attribute_id", size[0]}, {"name", "41"}}}}})
                           .json();
    ASSERT_EQ(value.size(), 2u);
    // Both terms must hold: "41" exists but is not asked for, "42" is asked for but does not
    // exist, so only "40" is left. The id comes along though only the name was requested; with id
    // 7 the expected text reads [{"id": 7, "name": "40"}].
    EXPECT_EQ(json2("product.attribute.value/search_read",
                    Json{{"domain", {{"attribute_id", "=", size[0]}, {"name", "in", {"40", "42"}}}},
                         {"fields", {"name"}}})
                  .json(),
              Json::parse(R"([{"id": )" + value[0].dump() + R"(, "name": "40"}])"));
    // Relations are written as Odoo's command triples: 0 creates a linked record from the values
    // given, 6 replaces the links with a list of ids. With attribute 7 and values 11 and 12, the
    // line is [0, 0, {"attribute_id": 7, "value_ids": [[6, 0, [11, 12]]]}].
    const Json made =
        json2("product.template/create",
              Json{{"vals_list",
                    {{{"name", "Trail shoe"},
                      {"list_price", 89.9},
                      {"type", "consu"},
                      {"default_code", "TS"},
                      {"attribute_line_ids",
                       {{0, 0, {{"attribute_id", size[0]}, {"value_ids", {{6, 0, value}}}}}}}}}}})
            .json();
    ASSERT_TRUE(made.is_array()) << made.dump();
    // The Json library turns a braced list into an object only when all its elements are pairs led
    // by a string. A domain term has three parts, so it stays an array, as Odoo expects.
    const Json variants =
        json2("product.product/search_read",
              Json{{"domain", {{"product_tmpl_id", "=", made[0]}}},
                   {"fields", {"product_template_attribute_value_ids", "default_code"}}})
            .json();
    // One attribute with two values gives two variants. An ASSERT, because the elements are
    // indexed next.
    ASSERT_EQ(variants.size(), 2u);
    // Two variants: the template's own reference is kept on neither.
    EXPECT_EQ(variants[0]["default_code"], false);
    EXPECT_EQ(json2("product.product/write",
                    Json{{"ids", {variants[0]["id"]}}, {"vals", {{"default_code", "TS-40"}}}})
                  .json(),
              true);
    // One of two references exists, which is enough for "in". With active_test off, Odoo searches
    // archived records as well.
    const Json found = json2("product.product/search_read",
                             Json::parse(R"({"domain": [["default_code", "in", ["TS-40", "AB-2"]]],
                                            "fields": ["default_code", "product_tmpl_id"], "limit": 1,
                                            "context": {"active_test": false}})"))
                           .json();
    ASSERT_EQ(found.size(), 1u);
    // A many-to-one field is read as a pair of id and display name, not as a bare id.
    EXPECT_EQ(found[0]["product_tmpl_id"], Json::array({made[0], "Trail shoe"}));
    // Writing a variant's reference does not carry over to the template while it has two variants.
    EXPECT_EQ(json2("product.template/search_read",
                    Json{{"domain", {{"id", "=", made[0]}}}, {"fields", {"default_code"}}})
                  .json()[0]["default_code"],
              false);
    // A version's fields: no storable "product" and no detailed_type from 18 on.
    EXPECT_EQ(json2("product.template/create",
                    Json::parse(R"({"vals_list": [{"name": "Stool", "type": "product"}]})"))
                  .status,
              500);
    EXPECT_EQ(json2("product.template/create",
                    Json::parse(R"({"vals_list": [{"name": "Stool", "detailed_type": "consu"}]})"))
                  .status,
              500);
    // Asking for a field the version lacks is no error here: the answer simply leaves it out.
    const Json types = json2("product.template/fields_get",
                             Json::parse(R"({"allfields": ["type", "is_storable", "detailed_type"],
                                            "attributes": ["selection"]})"))
                           .json();
    EXPECT_EQ(types["type"]["selection"],
              Json::parse(R"([["consu", "Goods"], ["service", "Service"], ["combo", "Combo"]])"));
    EXPECT_TRUE(types.contains("is_storable"));
    EXPECT_FALSE(types.contains("detailed_type"));
}

// The checks on 19.0 must come first; after the switch below, the rest runs against 17.0.
TEST_F(OdooDocumentedAnswers, VersionsAndTheOlderProtocol) {
    const Exchange web = send("GET", QStringLiteral("/web/version"), {});
    EXPECT_EQ(web.json(),
              Json::parse(R"({"version_info": [19, 0, 0, "final", 0, ""], "version": "19.0"})"));
    EXPECT_EQ(rpc(QStringLiteral("/web/webclient/version_info"),
                  Json::object())["result"]["server_version"],
              "19.0");

    server->setOdooVersion(QStringLiteral("17.0"));
    EXPECT_EQ(send("GET", QStringLiteral("/web/version"), {}).status, 404);
    EXPECT_EQ(json2("res.users/context_get", Json::object()).status, 404); // no JSON-2 before 19
    // The whole result is compared, so an additional member would fail the test too.
    EXPECT_EQ(
        rpc(QStringLiteral("/web/webclient/version_info"), Json::object())["result"],
        Json::parse(R"({"server_version": "17.0", "server_version_info": [17, 0, 0, "final", 0, ""],
                              "server_serie": "17.0", "protocol_version": 1})"));
    // The interactive sign-in: a two-factor user's password gives no uid, a key nothing.
    const Json interactive =
        rpc(QStringLiteral("/web/session/authenticate"),
            Json{{"db", "demo"}, {"login", "admin@demo.test"}, {"password", "demo-admin-1"}});
    // The password is answered with a result whose uid is null, not with an error, unlike the key
    // in the next call.
    EXPECT_TRUE(interactive["result"]["uid"].is_null()) << interactive.dump();
    EXPECT_EQ(rpc(QStringLiteral("/web/session/authenticate"),
                  Json{{"db", "demo"},
                       {"login", "admin@demo.test"},
                       {"password", "demo-admin-odoo-key"}})["error"]["data"]["name"],
              "odoo.exceptions.AccessDenied");
    // common.authenticate takes the key, also for a two-factor user, never their password.
    const auto authenticate = [this](const char* secret) {
        // The last argument is the user agent environment that Odoo's authenticate takes; an empty
        // object will do.
        return rpc(QStringLiteral("/jsonrpc"),
                   Json{{"service", "common"},
                        {"method", "authenticate"},
                        {"args", {"demo", "admin@demo.test", secret, Json::object()}}})["result"];
    };
    const Json uid = authenticate("demo-admin-odoo-key");
    EXPECT_TRUE(uid.is_number_integer());
    // A refused sign-in is a plain false in "result", so a client has to check the type before
    // using it as a uid.
    EXPECT_EQ(authenticate("demo-admin-1"), false);
    // execute_kw with the key; a refusal comes with status 200 and Odoo's error object.
    const Json read = rpc(QStringLiteral("/jsonrpc"),
                          Json{{"service", "object"},
                               {"method", "execute_kw"},
                               {"args",
                                {"demo",
                                 uid,
                                 "demo-admin-odoo-key",
                                 "product.attribute",
                                 "search_read",
                                 Json::array(),
                                 {{"domain", {{"name", "=", "Color"}}}, {"fields", {"name"}}}}}});
    // The positional arguments were empty; domain and fields went as keyword arguments, the last
    // element of the list.
    EXPECT_EQ(read["result"][0]["name"], "Color");
    const Json refused =
        rpc(QStringLiteral("/jsonrpc"),
            Json{{"service", "object"},
                 {"method", "execute_kw"},
                 {"args", {"demo", uid, "wrong", "product.attribute", "search", {Json::array()}}}});
    // This message is the general one; what went wrong is told by the name inside "data", checked
    // below.
    EXPECT_EQ(refused["error"]["message"], "Odoo Server Error");
    for (const char* member : {"name", "message", "arguments", "context", "debug"})
        EXPECT_TRUE(refused["error"]["data"].contains(member)) << member;
    EXPECT_EQ(refused["error"]["data"]["name"], "odoo.exceptions.AccessDenied");
}

} // namespace
