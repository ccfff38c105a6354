#pragma once

#include <QString>

#include <exception>

class AppLocalizations;

// The message a user is shown for any failure: the service's own words where it
// gave them, else a sentence for the status or the kind of network failure, or for a
// failure made of a reason and its parameters, in the language of `texts` (English
// without it).
QString getUserFriendlyErrorMessage(std::exception_ptr error);
QString getUserFriendlyErrorMessage(std::exception_ptr error, const AppLocalizations& texts);
