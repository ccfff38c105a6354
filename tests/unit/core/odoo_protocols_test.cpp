// What the two Odoo clients send for each call, and how they read Odoo's answers:
// JSON-RPC's execute_kw with the key (servers before 19) and JSON-2's named arguments
// with the key as bearer token (19 on), against canned answers.

#include "core/crm/odoo_failure.h"
#include "core/crm/odoo_service.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/test_http_server.h"

#include <QNetworkAccessManager>
#include <gtest/gtest.h>

namespace {

// Wraps a body as the server's answer. The status is 200 unless given, which also suits JSON-RPC
// errors, since those arrive inside a successful HTTP answer.
TestHttpServer::Answer json(const Json& body, int status = 200) {
    return {.status = status,
            .contentType = "application/json",
            .body = QByteArray::fromStdString(body.dump())};
}

// One call of the repository's and what goes on the wire for it, per protocol.
struct Call {
    const char* name;
    // Takes the service as an argument, so the same call can run once against each protocol.
    std::function<QCoro::Task<Json>(OdooService&)> run;
    // Also the source of the model and method expected on JSON-RPC, which are cut out of this
    // path.
    const char* json2Path;
    Json json2Body;
    Json rpcArgs; // after db, uid, key, model, method
    Json answer;  // the method's result, as both protocols carry it
};

// Brings a call that returns ids to the common Json result, so that {12} can be compared with the
// answer [12].
QCoro::Task<Json> asJson(QCoro::Task<std::vector<qint64>> ids) {
    co_return Json(co_await std::move(ids));
}

// A call without a result gives true once it has finished. That equals the canned answer of write
// and unlink, so the table needs no special case for them; a failure still comes through as an
// exception.
QCoro::Task<Json> done(QCoro::Task<> task) {
    co_await std::move(task);
    co_return Json(true);
}

class OdooProtocols : public testing::Test {
protected:
    // The major version alone picks the protocol: 19 gives the JSON-2 client, 17 the JSON-RPC one.
    // The credentials are set by hand, so a test can make calls without signing in first.
    std::shared_ptr<OdooService> service(int major) {
        auto odoo = makeOdooService(network, server.url(""), QStringLiteral("demo"),
                                    {major, QString::number(major)});
        odoo->setCredentials({QStringLiteral("key-1"), QStringLiteral("7"), QStringLiteral("ann")});
        return odoo;
    }
    // A negative index counts from the end. The default of -1 with three requests gives 3 - 1 = 2,
    // the last one, so it must be called right after the call it checks.
    Json body(qsizetype index = -1) const {
        const auto& requests = server.requests();
        return Json::parse(
            requests.at(index < 0 ? requests.size() + index : index).body.toStdString());
    }

    // The server and the network manager belong to the fixture, so they outlive the services that
    // a test body creates on them.
    TestHttpServer server;
    QNetworkAccessManager network;
};

TEST_F(OdooProtocols, EveryCallOnBothProtocols) {
    // The lambda of the first case holds this by reference, so it must stay alive until the loop
    // below has run.
    const Json active{{"active_test", false}};
    const Call calls[] = {
        {"search_read",
         [&active](OdooService& odoo) {
             return odoo.searchRead(
                 QStringLiteral("product.product"),
                 Json::parse(R"([["default_code", "in", ["AB-1", "AB-2"]]])"),
                 {QStringLiteral("default_code"), QStringLiteral("product_tmpl_id")}, 1, active);
         },
         "/json/2/product.product/search_read",
         Json::parse(R"({"domain": [["default_code", "in", ["AB-1", "AB-2"]]],
                         "fields": ["default_code", "product_tmpl_id"], "limit": 1,
                         "context": {"active_test": false}})"),
         Json::parse(R"([[], {"domain": [["default_code", "in", ["AB-1", "AB-2"]]],
                         "fields": ["default_code", "product_tmpl_id"], "limit": 1,
                         "context": {"active_test": false}}])"),
         Json::parse(
             R"([{"id": 201, "default_code": "AB-1", "product_tmpl_id": [57, "Trail shoe"]}])")},
        {"create",
         [](OdooService& odoo) {
             // On JSON-RPC the list of records is the single positional argument, hence the extra
             // pair of brackets: [[{"name": "Size"}]] and then an empty object of named arguments.
             return asJson(odoo.create(QStringLiteral("product.attribute"),
                                       Json::parse(R"([{"name": "Size"}])")));
         },
         "/json/2/product.attribute/create", Json::parse(R"({"vals_list": [{"name": "Size"}]})"),
         Json::parse(R"([[[{"name": "Size"}]], {}])"), Json::parse("[12]")},
        {"write",
         [](OdooService& odoo) {
             // JSON-2 names the ids and the values, while JSON-RPC relies on their position: first
             // [201], then the object of values.
             return done(odoo.write(QStringLiteral("product.product"), {201},
                                    Json{{"default_code", "AB-1"}}));
         },
         "/json/2/product.product/write",
         Json::parse(R"({"ids": [201], "vals": {"default_code": "AB-1"}})"),
         Json::parse(R"([[[201], {"default_code": "AB-1"}], {}])"), Json(true)},
        {"unlink",
         [](OdooService& odoo) {
             return done(odoo.unlink(QStringLiteral("product.template"), {57}));
         },
         "/json/2/product.template/unlink", Json::parse(R"({"ids": [57]})"),
         Json::parse(R"([[[57]], {}])"), Json(true)},
        {"fields_get",
         [](OdooService& odoo) {
             // Uses named arguments on both protocols, as search_read does, so the positional list
             // on JSON-RPC stays empty.
             return odoo.fieldsGet(QStringLiteral("product.template"),
                                   {QStringLiteral("type"), QStringLiteral("is_storable")},
                                   {QStringLiteral("selection")});
         },
         "/json/2/product.template/fields_get",
         Json::parse(R"({"allfields": ["type", "is_storable"], "attributes": ["selection"]})"),
         Json::parse(
             R"([[], {"allfields": ["type", "is_storable"], "attributes": ["selection"]}])"),
         Json::parse(R"({"type": {"selection": [["consu", "Goods"]]}, "is_storable": {}})")},
    };
    for (const Call& call : calls) {
        SCOPED_TRACE(call.name);
        server.answer(call.json2Path, json(call.answer));
        // The temporary shared pointer lives until the end of this full expression, and runTask
        // finishes the call within it, so the service is still there while the task runs.
        EXPECT_EQ(runTask(call.run(*service(19))), call.answer);
        const auto& sent = server.requests().last();
        EXPECT_EQ(sent.head.value(":path"), call.json2Path);
        EXPECT_EQ(sent.head.value("authorization"), "bearer key-1");
        EXPECT_EQ(sent.head.value("x-odoo-database"), "demo");
        EXPECT_TRUE(sent.head.value("content-type").startsWith("application/json"));
        // The whole body is compared, which also shows that the key and the database travel only
        // in the headers.
        EXPECT_EQ(body(), call.json2Body);

        // JSON-RPC has one path for each model and method, and it wraps the method's result in an
        // envelope. The client must unwrap it, so that the same call.answer is expected as on
        // JSON-2.
        server.answer("/jsonrpc",
                      json(Json{{"jsonrpc", "2.0"}, {"id", 1}, {"result", call.answer}}));
        EXPECT_EQ(runTask(call.run(*service(17))), call.answer);
        const Json rpc = body();
        EXPECT_EQ(rpc["params"]["service"], "object");
        EXPECT_EQ(rpc["params"]["method"], "execute_kw");
        const Json& args = rpc["params"]["args"];
        // Database, uid, key, model, method, positional arguments and named arguments make seven.
        // It stops the test because the lines below index up to 6.
        ASSERT_EQ(args.size(), 7u);
        // The uid is kept as the text "7" in the credentials but must go out as the number 7.
        EXPECT_EQ(Json::array({args[0], args[1], args[2]}), Json::parse(R"(["demo", 7, "key-1"])"));
        // The path starts with a slash, so section 0 is empty, 1 is "json" and 2 is "2". For
        // /json/2/product.product/write, section 3 is then product.product and section 4 is write.
        const QString path = QString::fromLatin1(call.json2Path);
        EXPECT_EQ(QString::fromStdString(args[3].get<std::string>()), path.section(u'/', 3, 3));
        EXPECT_EQ(QString::fromStdString(args[4].get<std::string>()), path.section(u'/', 4, 4));
        EXPECT_EQ(Json::array({args[5], args[6]}), call.rpcArgs);
    }
}

// The sign-in takes the key, never a password: common.authenticate before 19 (which
// takes keys and works for two-factor users), the key's owner from context_get on 19.
TEST_F(OdooProtocols, SignInWithTheKey) {
    server.answer("/json/2/res.users/context_get", json(Json{{"uid", 7}, {"lang", "en_US"}}));
    auto json2 = service(19);
    // Drops the credentials that service() has set, so that what the checks see comes from the
    // sign-in.
    json2->clearCredentials();
    const OdooCredentials signedIn =
        runTask(json2->signIn(QStringLiteral("ignored"), QStringLiteral("key-2")));
    // The server answers with the number 7, and the credentials hold it as text. The username
    // passed in is not used on this protocol.
    EXPECT_EQ(signedIn.uid, QStringLiteral("7"));
    EXPECT_FALSE(signedIn.login); // JSON-2 knows the user by the key
    EXPECT_EQ(server.requests().last().head.value("authorization"), "bearer key-2");
    EXPECT_EQ(body(), Json::object());
    // The check asks the server again and compares the owner of the key with the signed-in uid.
    // The canned answer still says 7, so they match.
    EXPECT_EQ(runTask(json2->checkCredentials()), CredentialCheck::valid);

    server.answer("/jsonrpc", json(Json{{"jsonrpc", "2.0"}, {"id", 1}, {"result", 7}}));
    auto rpc = service(17);
    rpc->clearCredentials();
    // The login is kept and sent exactly as typed, with its spaces.
    EXPECT_EQ(runTask(rpc->signIn(QStringLiteral(" ann "), QStringLiteral("key-3"))).login,
              QStringLiteral(" ann "));
    EXPECT_EQ(body()["params"], Json::parse(R"({"service": "common", "method": "authenticate",
                                                "args": ["demo", " ann ", "key-3", {}]})"));
    EXPECT_EQ(runTask(rpc->checkCredentials()), CredentialCheck::valid);
    // Another user's key, or none at all: refused.
    server.answer("/jsonrpc", json(Json{{"jsonrpc", "2.0"}, {"id", 1}, {"result", 8}}));
    // The server accepts the key, but it belongs to user 8 while user 7 is signed in. That must
    // not pass as valid.
    EXPECT_EQ(runTask(rpc->checkCredentials()), CredentialCheck::refused);
    server.answer("/jsonrpc", json(Json{{"jsonrpc", "2.0"}, {"id", 1}, {"result", false}}));
    EXPECT_EQ(runTask(rpc->checkCredentials()), CredentialCheck::refused);
    // The same false that the check above reports as a result makes a sign-in throw. ADD_FAILURE
    // is reached only when nothing was thrown, so a silent success can't pass.
    try {
        runTask(rpc->signIn(QStringLiteral("ann"), QStringLiteral("wrong")));
        ADD_FAILURE();
    } catch (const OdooApiKeyException& refused) {
        EXPECT_EQ(refused.reason(), OdooFailure::Reason::loginRefused);
    }
    // Odoo 13 and older have no keys: the same field took the password.
    auto old = makeOdooService(network, server.url(""), QStringLiteral("demo"), {13, QString()});
    try {
        runTask(old->signIn(QStringLiteral("ann"), QStringLiteral("wrong")));
        ADD_FAILURE();
    } catch (const OdooApiKeyException& refused) {
        // The exception type is the same as for a refused key; only the wording follows the
        // server's version, because the user has typed a password here.
        EXPECT_EQ(refused.message(), QStringLiteral("Odoo refused this username and password."));
    }
}

// Each refusal as Odoo writes it, on each protocol, and what the user reads.
TEST_F(OdooProtocols, RefusalsBecomeTheUsersMessages) {
    using Reason = OdooFailure::Reason;
    // JSON-RPC reports a failure with HTTP status 200. What tells failures apart is the
    // exception's name and message under error.data, as the outer code and text are the same in
    // each case.
    const auto rpcError = [](const char* name, const char* message) {
        return json(Json{{"jsonrpc", "2.0"},
                         {"id", 1},
                         {"error",
                          {{"code", 200},
                           {"message", "Odoo Server Error"},
                           {"data", {{"name", name}, {"message", message}}}}}});
    };
    // JSON-2 puts the exception's name and message at the top level and gives the failure a real
    // HTTP status.
    const auto json2Error = [](int status, const char* name, const char* message) {
        return json(Json{{"name", name},
                         {"message", message},
                         {"arguments", {message}},
                         {"context", Json::object()},
                         {"debug", ""}},
                    status);
    };
    // An HTML page in place of JSON, as a web server or proxy sends when the request never reached
    // the method. The title is the only text in it that can be shown to the user.
    const auto page = [](int status, const char* title) {
        return TestHttpServer::Answer{.status = status,
                                      .body = QByteArray("<!doctype html><title>") + title +
                                              "</title><h1>" + title + "</h1>"};
    };
    // The status alone doesn't settle the reason. A 404 with a JSON body is a refused request, a
    // 404 page on JSON-2 means an unknown database, and the same page on JSON-RPC means that the
    // server isn't Odoo. On JSON-RPC it is the exception's name or the database message that
    // decides.
    const struct {
        const char* name;
        int major;
        TestHttpServer::Answer answer;
        Reason reason;
        // Left empty where only the reason matters; the message is then not compared.
        QString shown;
    } cases[] = {
        {"no key", 19,
         json2Error(401, "werkzeug.exceptions.Unauthorized",
                    "User not authenticated, use an API Key with a Bearer Authorization header."),
         Reason::keyRefused,
         "Odoo refused the API key: it may have expired or been deleted. Make a new key in Odoo "
         "(Preferences → Account Security → New API Key) and sign in again."},
        {"wrong or expired key",
         19,
         json2Error(401, "werkzeug.exceptions.Unauthorized", "Invalid apikey"),
         Reason::keyRefused,
         {}},
        {"body not JSON", 19, json2Error(400, "werkzeug.exceptions.BadRequest", "Bad Request"),
         Reason::refused, "Odoo refused the request: Bad Request"},
        {"wrong content type", 19, page(415, "415 Unsupported Media Type"), Reason::refused,
         "Odoo refused the request: 415 Unsupported Media Type"},
        {"missing argument", 19,
         json2Error(422, "odoo.exceptions.UserError", "missing a required argument: 'domain'"),
         Reason::refused, "Odoo refused the request: missing a required argument: 'domain'"},
        {"ids given to create",
         19,
         json2Error(422, "odoo.exceptions.UserError", "cannot call res.users.create with ids"),
         Reason::refused,
         {}},
        {"no access", 19,
         json2Error(403, "odoo.exceptions.AccessError", "You are not allowed to create 'Product'."),
         Reason::accessDenied,
         "Your Odoo user may not do this. Odoo says: You are not allowed to create 'Product'."},
        {"unknown field in a domain", 19,
         json2Error(500, "builtins.ValueError", "Invalid field product.template.nope"),
         Reason::refused, "Odoo refused the request: Invalid field product.template.nope"},
        {"no method",
         19,
         json2Error(404, "werkzeug.exceptions.NotFound",
                    "Did you mean POST /json/2/<model>/<method>?"),
         Reason::refused,
         {}},
        {"unknown database", 19, page(404, "404 Not Found"), Reason::databaseUnknown,
         "The Odoo server has no database “demo”. Check the database name in your company's CRM "
         "settings."},
        {"a proxy's failure", 19, page(502, "502 Bad Gateway"), Reason::serverError,
         "The Odoo server answered with an error (HTTP 502). Please try again later."},
        {"key refused on JSON-RPC",
         17,
         rpcError("odoo.exceptions.AccessDenied", "Access Denied"),
         Reason::keyRefused,
         {}},
        {"no access on JSON-RPC",
         17,
         rpcError("odoo.exceptions.AccessError", "Not allowed"),
         Reason::accessDenied,
         {}},
        {"unknown database on JSON-RPC",
         17,
         rpcError("psycopg2.OperationalError", "FATAL:  database \"demo\" does not exist"),
         Reason::databaseUnknown,
         {}},
        {"a refused value on JSON-RPC", 17,
         rpcError("odoo.exceptions.ValidationError", "Wrong value for product.template.type"),
         Reason::refused, "Odoo refused the request: Wrong value for product.template.type"},
        {"not Odoo's JSON-RPC", 17, page(404, "404 Not Found"), Reason::notOdoo, {}},
        {"JSON-RPC's server down",
         17,
         page(503, "503 Service Unavailable"),
         Reason::serverError,
         {}},
        {"an answer of another shape", 17, json(Json::array({1})), Reason::badAnswer, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer has to be set on the path that the chosen protocol calls: one per model and
        // method from 19 on, the common one before.
        server.answer(c.major >= 19 ? "/json/2/product.template/search_read" : "/jsonrpc",
                      c.answer);
        auto odoo = service(c.major);
        try {
            // The same plain search serves each case, since the failure lies in the canned answer
            // and not in the call.
            runTask(odoo->searchRead(QStringLiteral("product.template"), Json::array(), {}));
            ADD_FAILURE() << "no failure";
        } catch (const OdooFailure& failure) {
            EXPECT_EQ(failure.reason(), c.reason);
            if (!c.shown.isEmpty()) {
                EXPECT_EQ(failure.message(), c.shown);
            }
        }
    }
}

// The screen reads a failure in its language, Odoo's own words inside its sentence.
TEST_F(OdooProtocols, AFailureReadsInTheScreensLanguage) {
    // The values are held by placeholder name and filled in when the text is asked for, so one
    // failure can be described in several languages. Odoo's own words stay as they came.
    const OdooFailure refused(OdooFailure::Reason::accessDenied,
                              {{QStringLiteral("message"), QStringLiteral("Not allowed")}});
    EXPECT_EQ(refused.describedIn(AppLocalizations(QLocale::French)),
              QStringLiteral("Votre utilisateur Odoo n'a pas le droit de faire cela. Réponse "
                             "d'Odoo\u00a0: Not allowed"));
    // text() takes no language: it gives the class name followed by the English message.
    EXPECT_EQ(refused.text(), QStringLiteral("OdooFailure: Your Odoo user may not do this. Odoo "
                                             "says: Not allowed"));
    // A cause within: in the same language.
    const OdooFailure unreachable(
        OdooFailure::Reason::referencesRemoved, {},
        std::make_exception_ptr(OdooFailure(OdooFailure::Reason::serverError,
                                            {{QStringLiteral("status"), QStringLiteral("500")}})));
    // The outer failure carries the inner one as an exception pointer and adds its description at
    // the end. The German ending with HTTP 500 shows that the language is handed on to the cause.
    EXPECT_TRUE(
        unreachable.describedIn(AppLocalizations(QLocale::German))
            ->endsWith(QStringLiteral("(HTTP 500). Bitte versuchen Sie es später erneut.")));
}

} // namespace
