/*
 * Converts the user and company records between JSON and their structs. Reading first makes sure
 * that the record is an object, then throws a Failure for a missing key member but treats an
 * unusable optional one as absent. Writing puts in each member, with null for an absent one, which
 * reads back as absent.
 */
#include "auth_company.h"
#include "auth_user.h"
#include "core/api/json_members.h"
#include "core/errors/failure.h"

namespace {

// A user whose id is the number 7 fails like one without an id, with: The user record has no valid
// "id".
QString required(const Json& json, const char* record, const char* key) {
    if (auto value = textMember(json, key))
        return *value;
    throw Failure(QStringLiteral("The %1 record has no valid \"%2\"")
                      .arg(QLatin1String(record), QLatin1String(key)));
}

// Called before the members are read, so a null record is reported as missing and not as a record
// without an id.
void requireObject(const Json& json, const char* record) {
    if (!json.is_object())
        throw Failure(QStringLiteral("The %1 record is missing").arg(QLatin1String(record)));
}

Json textOrNull(const std::optional<QString>& value) {
    return value ? Json(value->toStdString()) : Json();
}

std::optional<Json> mapMember(const Json& json, const char* key) {
    const auto found = json.find(key);
    // A list or a text counts as absent, just like a missing member, so a bad optional part
    // doesn't fail the whole record.
    if (found == json.end() || !found->is_object())
        return std::nullopt;
    return *found;
}

} // namespace

AuthUser AuthUser::fromJson(const Json& json) {
    requireObject(json, "user");
    // The members are read in the order written, so when several are missing the Failure names the
    // first, starting with the id.
    AuthUser user{.id = required(json, "user", "id"),
                  .email = required(json, "user", "email"),
                  .name = textMember(json, "name").value_or(QString()),
                  .role = required(json, "user", "role"),
                  .firstName = textMember(json, "firstName"),
                  .lastName = textMember(json, "lastName"),
                  .avatar = textMember(json, "avatar"),
                  .lastLogin = std::nullopt};
    if (const auto text = textMember(json, "lastLogin")) {
        const QDateTime parsed = QDateTime::fromString(*text, Qt::ISODateWithMs);
        // A date that can't be parsed leaves lastLogin empty and doesn't fail the sign-in.
        if (parsed.isValid())
            user.lastLogin = parsed;
    }
    return user;
}

Json AuthUser::toJson() const {
    Json json = Json::object();
    json["id"] = id.toStdString();
    json["email"] = email.toStdString();
    json["name"] = name.toStdString();
    json["role"] = role.toStdString();
    json["firstName"] = textOrNull(firstName);
    json["lastName"] = textOrNull(lastName);
    json["avatar"] = textOrNull(avatar);
    // Written in the format that fromJson parses, so the milliseconds survive a round trip.
    json["lastLogin"] =
        lastLogin ? Json(lastLogin->toString(Qt::ISODateWithMs).toStdString()) : Json();
    return json;
}

AuthCompany AuthCompany::fromJson(const Json& json) {
    requireObject(json, "company");
    return {.id = required(json, "company", "id"),
            .name = required(json, "company", "name"),
            .displayName = textMember(json, "displayName"),
            .crmType = required(json, "company", "crmType"),
            .isCrmConfigured = isTrue(json, "isCrmConfigured"),
            .settings = mapMember(json, "settings"),
            .features = mapMember(json, "features")};
}

Json AuthCompany::toJson() const {
    Json json = Json::object();
    json["id"] = id.toStdString();
    json["name"] = name.toStdString();
    json["displayName"] = textOrNull(displayName);
    json["crmType"] = crmType.toStdString();
    json["isCrmConfigured"] = isCrmConfigured;
    json["settings"] = settings.value_or(Json());
    json["features"] = features.value_or(Json());
    return json;
}
