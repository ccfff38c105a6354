// Sign-in, registration, sessions and consent.

#include "http_replies.h"
#include "password_hash.h"
#include "standin_server.h"

#include <QRandomGenerator>

using namespace replies;

namespace {

// The alphabet leaves out I, O, 0 and 1, which are easy to misread when a code is typed by hand.
// sizeof counts the terminating zero as well, so the minus 1 gives 32 characters and bounded()
// picks an index from 0 to 31; without it, a code could contain a null character. Six picks allow
// 32^6, about 1.07 billion codes.
QString twoFactorCode() {
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString code;
    for (int i = 0; i < 6; ++i)
        code +=
            QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet - 1))]);
    return code;
}

// Why a registration is refused, or nothing.
const char* registrationProblem(const QString& email, const QString& name) {
    // Little is asked of the address: "a@b" passes, while " a@ " trims to two characters and is
    // refused.
    if (!email.contains(QLatin1Char('@')) || email.trimmed().size() < 3)
        return "Please enter a valid email address";
    if (name.trimmed().isEmpty())
        return "Please enter your name";
    // Null means that nothing is wrong. The other results are string literals, so the caller can
    // put them in its answer without owning them.
    return nullptr;
}

} // namespace

// Opens a new session on each call, so callers must have proved the user's identity first: by
// password, two-factor code, OAuth code or a registration just completed.
QHttpServerResponse StandinServer::sessionAnswer(const User& user) {
    const auto tokens = accounts_.openSession(user.id, now(), options_.accessTtlSeconds);
    return json(Json{{"accessToken", tokens.access.toStdString()},
                     {"refreshToken", tokens.refresh.toStdString()},
                     {"user", accounts_.userJson(user)},
                     {"company", accounts_.companyJson(user.companyId)}});
}

// Stands in for sessionAnswer() when a second step is due: no session is opened and no access
// token is sent. The client gets only the temporary token and has to return it with the code to
// /api/auth/2fa/verify.
QHttpServerResponse StandinServer::twoFactorAnswer(const User& user) {
    const QString code = twoFactorCode();
    const QString tempToken = accounts_.startTwoFactor(user.id, code, now());
    // The code leaves through this signal alone and is not in the answer, so something must be
    // connected to it for a user to learn the code.
    Q_EMIT twoFactorCodeSent(user.email, code);
    return json(Json{
        {"requiresTwoFactor", true}, {"tempToken", tempToken.toStdString()}, {"method", "email"}});
}

void StandinServer::addAuthRoutes() {
    serve("/api/auth/login", Method::Post, [this](const QHttpServerRequest& request) {
        const Json input = body(request);
        const auto user = accounts_.userByEmail(text(input, "email"));
        // An unknown email and a wrong password get the same answer. The order matters, as `user`
        // may only be dereferenced once it is known to hold a value.
        if (!user || !passwords::matches(text(input, "password"), user->passwordHash))
            return refuse(Status::Unauthorized, "Invalid email or password");
        return user->twoFactor ? twoFactorAnswer(*user) : sessionAnswer(*user);
    });
    serve("/api/auth/register", Method::Post, [this](const QHttpServerRequest& request) {
        const Json input = body(request);
        const QString email = text(input, "email");
        const QString name = text(input, "name");
        const QString password = text(input, "password");
        if (const char* problem = registrationProblem(email, name))
            return refuse(Status::BadRequest, problem);
        // size() counts UTF-16 units of the untrimmed text, so spaces count and an emoji usually
        // counts as two.
        if (password.size() < 8)
            return refuse(Status::BadRequest, "The password needs at least 8 characters");
        // Has to come before createAccount(), which returns a plain User and so has no result that
        // means "already taken".
        if (accounts_.userByEmail(email))
            return refuse(Status::Conflict, "An account with this email already exists");
        // A body without "consent" hands a JSON null to createAccount().
        const User user = accounts_.createAccount(email, name, accounts_.hashPassword(password),
                                                  input.value("consent", Json()), now());
        return sessionAnswer(user);
    });
    serve("/api/auth/2fa/verify", Method::Post, [this](const QHttpServerRequest& request) {
        const Json input = body(request);
        QString userId;
        // The user comes from the check through `userId`, not from the client's input. The two
        // other outcomes return at once, so the id is read only after Passed.
        switch (accounts_.checkTwoFactor(text(input, "tempToken"), text(input, "code"), now(),
                                         &userId)) {
        case AccountStore::TwoFactorCheck::Passed:
            break;
        case AccountStore::TwoFactorCheck::Wrong:
            return refuse(Status::Unauthorized, "The code is wrong");
        case AccountStore::TwoFactorCheck::Unknown:
            return refuse(Status::Unauthorized,
                          "The code has expired or was tried too often. Please sign in again");
        }
        const auto user = accounts_.userById(userId);
        return user ? sessionAnswer(*user) : refuse(Status::Unauthorized, "The account is gone");
    });
    serve("/api/auth/token/refresh", Method::Post, [this](const QHttpServerRequest& request) {
        // Registered with serve() and not serveSignedIn(), since a client comes here when its
        // access token has run out. Both tokens of the answer replace the ones it held.
        const auto tokens =
            accounts_.rotate(text(body(request), "refreshToken"), now(), options_.accessTtlSeconds);
        if (!tokens)
            return refuse(Status::Unauthorized, "The session has ended");
        return json(Json{{"accessToken", tokens->access.toStdString()},
                         {"refreshToken", tokens->refresh.toStdString()}});
    });
    serveSignedIn("/api/auth/me", Method::Get, [this](const User& user, const QHttpServerRequest&) {
        return json(Json{{"user", accounts_.userJson(user)},
                         {"company", accounts_.companyJson(user.companyId)}});
    });
    serveSignedIn("/api/auth/logout", Method::Post,
                  [this](const User&, const QHttpServerRequest& request) {
                      // The session is picked by the token of this very request, which is why the
                      // user argument stays unnamed.
                      accounts_.closeSessionOf(bearerToken(request));
                      return json(Json{{"success", true}});
                  });
    serveSignedIn("/api/auth/consent", Method::Get,
                  [this](const User& user, const QHttpServerRequest&) {
                      return json(accounts_.consentOf(user.id));
                  });
    serveSignedIn("/api/auth/consent", Method::Put,
                  [this](const User& user, const QHttpServerRequest& request) {
                      const Json input = body(request);
                      // is_object() must be tested first because value() throws on anything else.
                      // A missing key becomes null, which is no boolean, so the lookups with []
                      // below find both keys.
                      if (!input.is_object() || !input.value("analytics", Json()).is_boolean() ||
                          !input.value("marketing", Json()).is_boolean())
                          return refuse(Status::BadRequest,
                                        "Consent needs the analytics and marketing choices");
                      accounts_.setConsent(user.id, input["analytics"].get<bool>(),
                                           input["marketing"].get<bool>(), now());
                      return json(accounts_.consentOf(user.id));
                  });
}
