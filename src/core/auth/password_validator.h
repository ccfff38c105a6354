#pragma once

#include <QString>

#include <optional>

class AppLocalizations;

// The password rule of the sign-in form: any password to sign in; for a new
// account at least 12 characters, none of the well-known weak passwords, no
// character three times in a row and no run of four stepping digits. Nothing when
// the value passes, else the message in the form's language.
std::optional<QString> localizedPasswordFormValidator(const QString& value,
                                                      const AppLocalizations& texts,
                                                      bool isRegistering);
