// The language-model APIs the application can be configured with, in each one's
// wire format. The answer is built from the prompt; the model's name chooses how
// the model behaves, so that tests can play every case:
//   standin-fenced       the JSON in a ```json code fence
//   standin-chatty       a sentence, then the JSON
//   standin-list         a JSON list of the values instead of an object
//   standin-empty        no text at all
//   standin-rate-limit   429 "Rate limit reached for requests"
//   standin-busy         429 "Too many requests, please slow down" (no trigger words)
//   standin-bad-request  400 "Invalid request: unsupported parameter"
//   standin-broken       500 "The model crashed"
//   standin-missing      404 "model not found"
//   standin-slow         the answer 3 seconds late
//   any other name       the JSON object

#include "http_replies.h"
#include "model_answer.h"
#include "password_hash.h"
#include "standin_server.h"

#include <QUrlQuery>

using namespace replies;

namespace {

// The chosen value decides two things at once: where a request keeps its key and its prompt, and
// what JSON shape the reply has. refused(), answered(), promptOf() and keyOf() each switch over it
// without a default branch, so a new wire format needs a case in all four.
enum class Wire { anthropic, chatCompletions, gemini, ollama };

// The message is a plain pointer that is not copied or freed here, so it has to point at text that
// outlives the reply being built. String literals meet that.
struct Refusal {
    Status status;
    const char* message;
};

// The whole name has to match, in lower case. Names that only change the text, such as
// standin-fenced, yield nothing here just like unknown names, and the request goes on to
// textFor().
std::optional<Refusal> refusalFor(const QString& model) {
    if (model == QLatin1String("standin-rate-limit"))
        return Refusal{Status::TooManyRequests, "Rate limit reached for requests"};
    if (model == QLatin1String("standin-busy"))
        return Refusal{Status::TooManyRequests, "Too many requests, please slow down"};
    if (model == QLatin1String("standin-bad-request"))
        return Refusal{Status::BadRequest, "Invalid request: unsupported parameter"};
    if (model == QLatin1String("standin-broken"))
        return Refusal{Status::InternalServerError, "The model crashed"};
    if (model == QLatin1String("standin-missing"))
        return Refusal{Status::NotFound, "model not found"};
    return std::nullopt;
}

// Puts one message into the error shape of the given wire format. The HTTP status is the same in
// each; the gemini shape also repeats it as a number in the body, so a busy model gives status 429
// and "code": 429.
QHttpServerResponse refused(Wire wire, const Refusal& refusal) {
    switch (wire) {
    case Wire::anthropic:
        return json(Json{{"type", "error"},
                         {"error", {{"type", "api_error"}, {"message", refusal.message}}}},
                    refusal.status);
    case Wire::chatCompletions:
        return json(Json{{"error", {{"message", refusal.message}, {"type", "invalid_request"}}}},
                    refusal.status);
    case Wire::gemini:
        return json(Json{{"error", {{"code", int(refusal.status)}, {"message", refusal.message}}}},
                    refusal.status);
    case Wire::ollama:
        return json(Json{{"error", refusal.message}}, refusal.status);
    }
    // The cases above all return, so only a value outside the four enumerators gets here. It still
    // produces valid JSON with the refusal's status.
    return json(Json::object(), refusal.status);
}

// The model's text, as the model writes it.
std::optional<QString> textFor(const QString& model, const QString& prompt) {
    const Json answer = modelAnswer(prompt);
    const QString object = QString::fromStdString(answer.dump(2));
    // No value is not the same as an empty string: answered() takes it as the sign to send an
    // empty list instead of an entry with empty text.
    if (model == QLatin1String("standin-empty"))
        return std::nullopt;
    if (model == QLatin1String("standin-fenced"))
        return QStringLiteral("```json\n%1\n```").arg(object);
    if (model == QLatin1String("standin-chatty"))
        return QStringLiteral("Here is the product data you asked for:\n%1").arg(object);
    // Only the values are kept, so {"name": "Lamp", "price": 12} turns into ["Lamp",12]. A client
    // that expects an object then finds valid JSON of the wrong type.
    if (model == QLatin1String("standin-list")) {
        Json values = Json::array();
        for (const auto& [key, value] : answer.items())
            values.push_back(value);
        return QString::fromStdString(values.dump());
    }
    return object;
}

// Wraps the text as a successful reply. Without text, the content, choices or candidates list is
// empty, which clients must tell apart from a list with one entry. The ollama shape has no such
// list, so there the missing text becomes an empty "response".
QHttpServerResponse answered(Wire wire, const QString& model, const std::optional<QString>& text) {
    const std::string words = text.value_or(QString()).toStdString();
    switch (wire) {
    case Wire::anthropic:
        // The lists are written with Json::array() because a bare braced list whose elements are
        // all pairs starting with a string would be read as an object.
        return json(Json{{"id", "msg_standin"},
                         {"type", "message"},
                         {"role", "assistant"},
                         {"model", model.toStdString()},
                         {"content", text ? Json::array({{{"type", "text"}, {"text", words}}})
                                          : Json::array()}});
    case Wire::chatCompletions:
        return json(
            Json{{"id", "chatcmpl-standin"},
                 {"object", "chat.completion"},
                 {"model", model.toStdString()},
                 {"choices",
                  text ? Json::array({{{"index", 0},
                                       {"message", {{"role", "assistant"}, {"content", words}}},
                                       {"finish_reason", "stop"}}})
                       : Json::array()}});
    case Wire::gemini:
        return json(
            Json{{"candidates", text ? Json::array({{{"content",
                                                      {{"parts", Json::array({{{"text", words}}})},
                                                       {"role", "model"}}}}})
                                     : Json::array()}});
    case Wire::ollama:
        return json(Json{{"model", model.toStdString()}, {"response", words}, {"done", true}});
    }
    return json(Json::object());
}

// Finds the prompt where the wire format puts it. A missing member makes at() throw, and the catch
// turns that into an empty string, so the caller needs just one check for every kind of malformed
// request.
QString promptOf(Wire wire, const Json& body) {
    // Content that is not a plain string, for example a list of parts, counts as no prompt. The
    // type is tested first because get<std::string>() would throw on it.
    const auto textOf = [](const Json& value) {
        return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
    };
    try {
        switch (wire) {
        case Wire::anthropic:
        case Wire::chatCompletions:
            // The first message of the user is the prompt. Messages with other roles before it are
            // skipped, and later messages are not looked at.
            for (const Json& message : body.at("messages")) {
                if (message.value("role", "") == "user")
                    return textOf(message.at("content"));
            }
            return {};
        case Wire::gemini:
            return textOf(body.at("contents").at(0).at("parts").at(0).at("text"));
        case Wire::ollama:
            return textOf(body.at("prompt"));
        }
    } catch (const Json::exception&) {
    }
    return {};
}

// Reads the key from the place that the wire format uses. The caller only tests whether it is
// empty; the value itself is not compared with anything.
QString keyOf(Wire wire, const QHttpServerRequest& request) {
    switch (wire) {
    case Wire::anthropic:
        return QString::fromUtf8(request.value("x-api-key"));
    case Wire::chatCompletions:
        return bearerToken(request);
    case Wire::gemini: {
        const QString header = QString::fromUtf8(request.value("x-goog-api-key"));
        // The header wins when both are present; the address is the fallback.
        return header.isEmpty() ? request.query().queryItemValue(QStringLiteral("key")) : header;
    }
    // This format needs no key. A fixed word that is not empty lets the request pass the caller's
    // key check.
    case Wire::ollama:
        return QStringLiteral("local");
    }
    return {};
}

} // namespace

void StandinServer::addModelRoutes() {
    // The four routes below share this handler and each holds a copy of it. The order of its steps
    // is visible to clients: body, key, record, refusal by model name, prompt, answer. The second
    // member of the returned Answer is the delay in milliseconds. Because it captures this, the
    // server has to outlive its routes.
    const auto model = [this](Wire wire, const QHttpServerRequest& request,
                              QString name) -> Answer {
        // The qualifier is needed because the new variable already hides the function of the same
        // name inside its own initializer. A body that is not JSON arrives as a discarded value,
        // which fails the object test just like a JSON list does.
        const Json body = replies::body(request);
        if (!body.is_object())
            return {refused(wire, {Status::BadRequest, "The request body must be JSON"})};
        if (keyOf(wire, request).isEmpty())
            return {refused(wire, {Status::Unauthorized, "Missing API key"})};
        // The gemini route takes the name from the address and passes it in. The other routes pass
        // an empty name, and it is read from the body.
        if (name.isEmpty())
            name = QString::fromStdString(body.value("model", ""));
        // Kept for tests: what was asked of which model, and how; keys only as digests.
        Json headers = Json::object();
        // Names are put in lower case because HTTP header names ignore case, which gives tests one
        // spelling to look for. If a header is repeated, the last value stays. For authorization
        // the digest covers the whole value, including the word Bearer.
        for (const auto& [header, value] : request.headers()) {
            const QByteArray lower = header.toLower();
            const bool secret =
                lower == "x-api-key" || lower == "authorization" || lower == "x-goog-api-key";
            headers[lower.toStdString()] =
                secret ? passwords::tokenDigest(QString::fromUtf8(value)).toStdString()
                       : value.toStdString();
        }
        // Recording comes before the refusal, so a request to standin-busy is kept too, while one
        // without a key or a JSON object leaves no record. The path is stored without its query,
        // where a key may stand; keyInAddress tells only that one was there.
        records_.add(QStringLiteral("model-requests"), QString(), QString(),
                     Json{{"path", request.url().path().toStdString()},
                          {"keyInAddress", request.query().hasQueryItem(QStringLiteral("key"))},
                          {"model", name.toStdString()},
                          {"headers", headers},
                          {"body", body}},
                     now());
        if (const auto refusal = refusalFor(name))
            return {refused(wire, *refusal)};
        const QString prompt = promptOf(wire, body);
        // Checked after the refusals, so a request to standin-rate-limit gets its 429 even if it
        // holds no prompt.
        if (prompt.isEmpty())
            return {refused(wire, {Status::BadRequest, "The request holds no prompt"})};
        return {answered(wire, name, textFor(name, prompt)),
                name == QLatin1String("standin-slow") ? 3000 : 0};
    };
    serveLater("/v1/messages", Method::Post, [model](const QHttpServerRequest& request) {
        return model(Wire::anthropic, request, {});
    });
    serveLater("/v1/chat/completions", Method::Post, [model](const QHttpServerRequest& request) {
        return model(Wire::chatCompletions, request, {});
    });
    serveLater("/v1beta/models/<arg>", Method::Post,
               [model](const QString& target, const QHttpServerRequest& request) {
                   // The last part of the address holds model and method together:
                   // "standin-list:generateContent" passes this test, and the text before the
                   // first colon, "standin-list", becomes the model's name.
                   if (!target.endsWith(QLatin1String(":generateContent")))
                       return Answer{refuse(Status::NotFound, "Unknown method")};
                   return model(Wire::gemini, request, target.section(QLatin1Char(':'), 0, 0));
               });
    serveLater("/api/generate", Method::Post, [model](const QHttpServerRequest& request) {
        return model(Wire::ollama, request, {});
    });
}
