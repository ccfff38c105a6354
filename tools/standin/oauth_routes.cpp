// Sign-in through an OAuth provider. The stand-in plays the provider as well:
// its authorize page lets the user pick who they are and sends the browser to
// "trovique://callback" with a one-time code and the client's state.

#include "core/auth/pkce.h"
#include "http_replies.h"
#include "standin_server.h"

#include <QCryptographicHash>
#include <QUrl>
#include <QUrlQuery>

using namespace replies;

namespace {

// The note is only text on the page. What really follows a choice is decided by the callback route
// from the stored accounts, so the notes have to be kept in step with the seeded data.
struct DemoIdentity {
    const char* email;
    const char* name;
    const char* note;
};

constexpr DemoIdentity demoIdentities[] = {
    {"admin@demo.test", "Ada Admin", "an existing account"},
    {"2fa@demo.test", "Theo Twofactor", "an account with a two-factor code"},
    {"new.person@example.test", "Nina Newcomer", "no account yet"},
};

// The value comes back with its percent codes resolved and is empty when the key is missing.
// Callers must therefore escape it again for HTML or percent-encode it for a URL before passing it
// on.
QString query(const QHttpServerRequest& request, const char* key) {
    return request.query().queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
}

// Replaces <, >, & and the double quote, but not the single quote, so attributes in the templates
// below must stay in double quotes.
QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// Builds one form for each demo identity, a form for free entry and a cancel link. `approveUrl` is
// inserted as it is, so it has to be built from a provider id already found in the list, as the
// authorize route does.
QByteArray authorizePage(const QString& providerName, const QString& approveUrl,
                         const QString& state, const QString& challenge) {
    // What the approval passes on: the client's state and its code challenge.
    const QString hiddenState =
        QStringLiteral("<input type=\"hidden\" name=\"state\" value=\"%1\">"
                       "<input type=\"hidden\" name=\"code_challenge\" value=\"%2\">")
            .arg(escaped(state), escaped(challenge));
    QString choices;
    for (const auto& identity : demoIdentities) {
        // A form sent with GET replaces the query of its action URL with its own fields. The state
        // and the challenge therefore travel as hidden inputs; appended to the action, they would
        // be lost.
        choices += QStringLiteral("<form method=\"get\" action=\"%1\">%2"
                                  "<input type=\"hidden\" name=\"email\" value=\"%3\">"
                                  "<input type=\"hidden\" name=\"name\" value=\"%4\">"
                                  "<button type=\"submit\" data-email=\"%3\"><b>%4</b><br>"
                                  "<small>%3 &middot; %5</small></button></form>")
                       .arg(approveUrl, hiddenState, QString::fromLatin1(identity.email),
                            QString::fromLatin1(identity.name), QString::fromLatin1(identity.note));
    }
    // All values go in through one arg() call, which fills the places in a single pass; with
    // chained calls, a state containing "%2" would be taken for a placeholder. In the cancel link
    // the state is percent-encoded first, for the URL, and the whole link is then escaped for the
    // attribute, which turns its & into &amp;.
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Sign in with %1</title>"
               "<style>body{font-family:sans-serif;background:#f4f4f5;margin:0;padding:40px}"
               "main{max-width:420px;margin:auto;background:#fff;border-radius:12px;padding:24px;"
               "box-shadow:0 2px 12px #0002}h1{font-size:20px}button{width:100%;text-align:left;"
               "padding:10px 14px;margin:4px 0;border:1px solid #ddd;border-radius:8px;"
               "background:#fff;cursor:pointer}button:hover{background:#f0f0ff}"
               "input[type=email],input[type=text]{width:100%;box-sizing:border-box;padding:8px;"
               "margin:4px 0}a{color:#555}</style></head><body><main>"
               "<h1>Sign in with %1</h1><p>Choose an account to continue to Trovique.</p>%2"
               "<h2 style=\"font-size:15px\">Another account</h2>"
               "<form method=\"get\" action=\"%3\">%4"
               "<input type=\"email\" name=\"email\" placeholder=\"Email\" required>"
               "<input type=\"text\" name=\"name\" placeholder=\"Name\">"
               "<button type=\"submit\">Continue</button></form>"
               "<p><a id=\"cancel\" href=\"%5\">Cancel</a></p></main></body></html>")
        .arg(escaped(providerName), choices, approveUrl, hiddenState,
             escaped(QStringLiteral("trovique://callback?error=access_denied&state=") +
                     QString::fromLatin1(QUrl::toPercentEncoding(state))))
        .toUtf8();
}

QString providerIdFor(const QString& provider, const QString& email) {
    return QString::fromLatin1(
        QCryptographicHash::hash((provider + QLatin1Char(':') + email.toLower()).toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(20));
}

Json profileOf(const AccountStore::OAuthIdentity& identity) {
    const QString name = identity.name.trimmed();
    Json profile{{"email", identity.email.toStdString()},
                 {"provider", identity.provider.toStdString()},
                 {"providerId", providerIdFor(identity.provider, identity.email).toStdString()},
                 {"avatar", nullptr}};
    // Without a name the three name keys are absent rather than empty, so clients have to expect
    // that.
    if (!name.isEmpty()) {
        profile["name"] = name.toStdString();
        // Splits at the first space: "Ana de Souza" gives "Ana" and "de Souza"; a single word
        // gives an empty last name.
        profile["firstName"] = name.section(QLatin1Char(' '), 0, 0).toStdString();
        profile["lastName"] = name.section(QLatin1Char(' '), 1).toStdString();
    }
    return profile;
}

} // namespace

void StandinServer::addOAuthRoutes() {
    serve("/api/auth/providers", Method::Get, [this](const QHttpServerRequest&) {
        return json(Json{{"providers", accounts_.oauthProviders()}});
    });
    serve("/api/auth/oauth/<arg>/authorize", Method::Get,
          [this](const QString& provider, const QHttpServerRequest& request) {
              // Kept in a variable because `known` points into it and is still read for the page's
              // title; searching a temporary would leave the iterator dangling.
              const Json providers = accounts_.oauthProviders();
              const auto known =
                  std::find_if(providers.begin(), providers.end(), [&](const Json& entry) {
                      return entry["id"] == provider.toStdString();
                  });
              if (known == providers.end())
                  return refuse(Status::NotFound, "Unknown sign-in provider");
              const QString state = query(request, "state");
              if (state.isEmpty())
                  return refuse(Status::BadRequest, "The request has no state");
              // A public client proves with its code that it asked for it (PKCE, S256).
              const QString challenge = query(request, "code_challenge");
              // A request without a method is refused too, although the PKCE standard would read
              // it as "plain".
              if (challenge.isEmpty() ||
                  query(request, "code_challenge_method") != QLatin1String(pkce::method))
                  return refuse(Status::BadRequest, "The request has no S256 code challenge");
              return QHttpServerResponse(
                  QByteArrayLiteral("text/html; charset=utf-8"),
                  authorizePage(QString::fromStdString((*known)["name"].get<std::string>()),
                                QStringLiteral("/api/auth/oauth/%1/approve").arg(provider), state,
                                challenge));
          });
    serve("/api/auth/oauth/<arg>/approve", Method::Get,
          [this](const QString& provider, const QHttpServerRequest& request) {
              const QString state = query(request, "state");
              const QString challenge = query(request, "code_challenge");
              const QString email = query(request, "email").trimmed();
              // These values come back from the browser, so they are tested again even though the
              // authorize route has already seen the state and the challenge. The name may be
              // empty, as the page does not require one.
              if (!accounts_.isOAuthProvider(provider) || state.isEmpty() || challenge.isEmpty() ||
                  !email.contains(QLatin1Char('@')))
                  return refuse(Status::BadRequest, "The sign-in request is incomplete");
              const QString code = accounts_.issueOAuthCode(
                  {provider, email, query(request, "name")}, state, challenge, now());
              // Encoding keeps an & or = inside the state from being read as a further parameter,
              // so the client gets back exactly what it sent.
              const QByteArray callback =
                  "trovique://callback?code=" + QUrl::toPercentEncoding(code) +
                  "&state=" + QUrl::toPercentEncoding(state);
              // The redirect takes the browser out to the application that handles the trovique:
              // scheme, which then calls the callback route itself with its code verifier.
              QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
              response.setHeader(QByteArrayLiteral("Location"), callback);
              return response;
          });
    serve("/api/auth/oauth/<arg>/callback", Method::Get,
          [this](const QString& provider, const QHttpServerRequest& request) {
              // The email and name used from here on are the ones bound to the code at approval;
              // the callback request cannot supply others.
              const auto identity = accounts_.redeemOAuthCode(
                  provider, query(request, "code"), query(request, "state"),
                  query(request, "code_verifier"), now());
              if (!identity)
                  return refuse(Status::BadRequest, "The sign-in code is invalid or has expired");
              // The account is found by email alone, whichever way it was registered. Two-factor
              // still applies: the provider's word replaces only the password.
              if (const auto user = accounts_.userByEmail(identity->email))
                  return user->twoFactor ? twoFactorAnswer(*user) : sessionAnswer(*user);
              // Nothing is created yet. The client asks for the missing details and posts them to
              // /api/auth/register/oauth with this token, the same provider and the same email.
              return json(Json{{"requiresRegistration", true},
                               {"oauthProfile", profileOf(*identity)},
                               {"oauthVerificationToken",
                                accounts_.issueRegistrationToken(*identity, now()).toStdString()}});
          });
    serve("/api/auth/register/oauth", Method::Post, [this](const QHttpServerRequest& request) {
        const Json input = body(request);
        const QString provider = text(input, "provider");
        const QString email = text(input, "email");
        const QString name = text(input, "name");
        // Comes before the account lookup, so a caller without proof of the email does not learn
        // whether it is registered.
        if (!accounts_.redeemRegistrationToken(text(input, "oauthVerificationToken"), provider,
                                               email, now()))
            return refuse(Status::Unauthorized, "The sign-in with the provider has expired");
        if (accounts_.userByEmail(email))
            return refuse(Status::Conflict, "An account with this email already exists");
        // An empty name falls back to the email. The text given as password hash is not a readable
        // hash, so the password login refuses this account whatever is typed.
        const User user = accounts_.createAccount(email, name.isEmpty() ? email : name,
                                                  QStringLiteral("!oauth-only"),
                                                  input.value("consent", Json()), now());
        return sessionAnswer(user);
    });
}
