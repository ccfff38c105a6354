#pragma once

#include <QString>

#include <exception>

// The message a user is shown for any failure: the service's own words where it
// gave them, else a sentence for the status or the kind of network failure.
QString getUserFriendlyErrorMessage(std::exception_ptr error);
