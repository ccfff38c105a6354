#pragma once

// What a CRM said of the stored credentials: taken, refused, or nothing (no answer,
// or a server error) — refused credentials are forgotten, unanswered ones kept.
enum class CredentialCheck { valid, refused, unanswered };
