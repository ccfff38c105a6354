/*
 * Reads the consent choices from a nested answer: analytics counts as accepted only if
 * consent.analytics.accepted is exactly true, and a missing or mistyped level reads as false.
 */
#include "consent_record.h"

#include "core/api/json_members.h"

namespace {

bool accepted(const Json& answer, const char* purpose) {
    const Json consent = answer.is_object() ? answer.value("consent", Json()) : Json();
    return isTrue(consent.is_object() ? consent.value(purpose, Json()) : Json(), "accepted");
}

} // namespace

ConsentRecord ConsentRecord::fromJson(const Json& answer) {
    return {.required = isTrue(answer, "consentRequired"),
            .analytics = accepted(answer, "analytics"),
            .marketing = accepted(answer, "marketing")};
}
